// A test font: every character is the same number of pixels wide, except that trailing
// blanks take no room, as with the real fonts' calculate-only drawing. A font counts as
// ready when its resource is created and the test has not taken the fonts away.
// Installs itself for its lifetime.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/render_resource.h"
#include "engine/scene/text_metrics.h"

class FixedTextMetrics : public TextMetrics {
 public:
  explicit FixedTextMetrics(int32_t nCharWidth = 8) : m_nCharWidth(nCharWidth) { Install(this); }
  ~FixedTextMetrics() override { Install(nullptr); }

  bool IsFontReady(RenderResource& font) override { return m_bReady && font.IsCreated(); }
  int32_t MeasureText(RenderResource&, std::string_view strText, uint32_t) override {
    size_t nEnd = strText.find_last_not_of(' ');
    return nEnd == std::string_view::npos ? 0 : int32_t(nEnd + 1) * m_nCharWidth;
  }
  void PreloadText(RenderResource& font, std::string_view strText) override {
    m_arrPreloaded.push_back(font.GetName() + ":" + std::string(strText));
  }

  int32_t m_nCharWidth;
  bool m_bReady = true;
  std::vector<std::string> m_arrPreloaded;  // "font:text" per preload
};
