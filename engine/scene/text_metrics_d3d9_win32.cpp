/*
 * Each answer starts from the resource's device font; when that is null, the width is 0 and
 * preloading does nothing.
 */
#include "engine/scene/text_metrics_d3d9_win32.h"

#include "engine/resources/render_resource_d3d9_win32.h"

namespace {

// The cast is unchecked, so the resource must be a RenderResourceFont.
ID3DXFont* FontOf(RenderResource& font) { return static_cast<RenderResourceFont&>(font).GetFont(); }

}  // namespace

bool TextMetricsD3D9::IsFontReady(RenderResource& font) { return FontOf(font) != nullptr; }

int32_t TextMetricsD3D9::MeasureText(RenderResource& font, std::string_view strText,
                                     uint32_t nFormat) {
  ID3DXFont* pFont = FontOf(font);
  if (!pFont || strText.empty()) return 0;
  RECT rc = {0, 0, 0, 0};
  // A string_view need not end in a null byte, hence the explicit length. DT_CALCRECT widens rc
  // and draws nothing.
  pFont->DrawTextA(nullptr, strText.data(), int(strText.size()), &rc, nFormat | DT_CALCRECT, 0);
  return rc.right - rc.left;
}

void TextMetricsD3D9::PreloadText(RenderResource& font, std::string_view strText) {
  if (ID3DXFont* pFont = FontOf(font)) pFont->PreloadTextA(strText.data(), int(strText.size()));
}
