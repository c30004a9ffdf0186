// The Direct3D fonts' answers to the interface's questions about text: calculate-only
// drawing for widths, glyph preloading.
#pragma once

#include "engine/scene/text_metrics.h"

class TextMetricsD3D9 : public TextMetrics {
 public:
  bool IsFontReady(RenderResource& font) override;
  int32_t MeasureText(RenderResource& font, std::string_view strText, uint32_t nFormat) override;
  void PreloadText(RenderResource& font, std::string_view strText) override;
};
