/*
 * Makes one animated element for each character that is not a blank and shows them together for a
 * limited time. Popup sets the countdown and restarts the letters' motions; Update takes the frame
 * step off the countdown and hides the window when it runs out, the view is busy or the game is
 * over.
 */
#include "interface/panes/pane_text.h"

#include <cmath>

#include "engine/scene/draw_layer.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"

namespace {

constexpr uint32_t LETTER_COLOUR = 0xDC559C55;
constexpr float EPSILON = 1.1920929e-07f;

}  // namespace

PaneText::PaneText(PaneHost& host, const PaneTextHost& view, std::string strText)
    : m_host(host), m_view(view), m_strText(std::move(strText)) {
  m_bActive = false;
}

// A blank keeps its place and makes no letter. The end letters take 0.5 s, the middle ones
// up to 1 s; a text of one letter takes the end letters' time.
void PaneText::Create() {
  m_pWnd = CreatePaneControl(0x1123, {0, 65});
  if (!m_pWnd) return;
  const size_t n = m_strText.size();
  for (size_t i = 0; i < n; ++i) {
    if (m_strText[i] == ' ') continue;
    UIElementAnimated* pLetter = CreateCachedElement(m_pWnd->GetRenderGroup(), "");
    pLetter->SetTexture(GetUITexture("txtr_text_background"));
    // Letters stand 20 apart but are 24 wide, so neighbours overlap by 4.
    pLetter->SetLayout({int32_t(20 * i), 0, 24, 25}, 0x5000C800, {}, 1, 0);
    pLetter->AddString(1, GetUIFont("font_arial_20"), LETTER_COLOUR, TEXT_CENTER | TEXT_VCENTER,
                       SHADOW_OUTLINE);
    pLetter->ArrangeStrings({}, 0);
    pLetter->SetText(std::string(1, m_strText[i]), 0);
    // Half a sine wave over the text: with ten characters the first and last take 0.5 s and the
    // fifth about 0.99 s. The test on n avoids a division by zero.
    const float fPhase = n > 1 ? std::sin(3.14159265f * float(i) / float(n - 1)) : 0.0f;
    pLetter->SetMotion(1, 0.0f, 1.0f, 0.5f + 0.5f * fPhase, false);
    pLetter->SetMotionMode(LETTER_COLOUR);
    m_pWnd->AddElement(pLetter);
    m_arrLetters.push_back(pLetter);
  }
  Show(false);
}

void PaneText::Popup(int32_t) {
  // Set afresh, so a popup while the text is still shown gets the full time again.
  m_fRemaining = 20.0f;
  Show(true);
  m_bActive = true;
  for (UIElementAnimated* pLetter : m_arrLetters) pLetter->StartMotion();
}

void PaneText::Update() {
  m_fRemaining -= m_host.GetFrameStep();
  if (m_view.IsViewBusy() || m_host.IsGameOver() || m_fRemaining < EPSILON) {
    m_fRemaining = 0;
    m_bActive = false;
    Show(false);
  }
}
