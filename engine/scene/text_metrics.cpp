/*
 * One global pointer serves every caller and starts at a built-in object that knows no font.
 * Installed metrics are not owned here, so they must outlive their use.
 */
#include "engine/scene/text_metrics.h"

namespace {

class NoFonts : public TextMetrics {
 public:
  bool IsFontReady(RenderResource&) override { return false; }
  int32_t MeasureText(RenderResource&, std::string_view, uint32_t) override { return 0; }
  void PreloadText(RenderResource&, std::string_view) override {}
};

NoFonts s_NoFonts;
TextMetrics* s_pInstalled = &s_NoFonts;

}  // namespace

TextMetrics& TextMetrics::Current() { return *s_pInstalled; }

void TextMetrics::Install(TextMetrics* pMetrics) {
  s_pInstalled = pMetrics ? pMetrics : &s_NoFonts;
}
