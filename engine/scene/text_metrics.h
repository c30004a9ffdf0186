// What the interface asks of a font outside drawing: whether its device object exists,
// how wide a text is, and loading a text's glyphs ahead of drawing. The Direct3D fonts
// answer on Windows (text_metrics_d3d9_win32); native tests use a font of fixed widths
// (fixed_text_metrics.h). Until a program installs one, no font is ready.
#pragma once

#include <cstdint>
#include <string_view>

class RenderResource;

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual bool IsFontReady(RenderResource& font) = 0;
  // The width the text takes with the text-drawing flags, as the font's calculate-only
  // drawing gives it (trailing blanks do not count there).
  virtual int32_t MeasureText(RenderResource& font, std::string_view strText, uint32_t nFormat) = 0;
  virtual void PreloadText(RenderResource& font, std::string_view strText) = 0;

  // The installed metrics; never null.
  static TextMetrics& Current();
  // Null goes back to the metrics that know no font.
  static void Install(TextMetrics* pMetrics);
};
