// Random message sequences against the showcase window and a free-mouse control beside it:
// whatever arrives, nothing crashes, no control leaves the tree, and every control's value
// stays in its range.
#include <cstdlib>
#include <vector>

#include "engine/scene/recording_draw_layer.h"
#include "interface/showcase/showcase_window.h"
#include "interface/ui/stub_ui_stage.h"
#include "interface/ui/ui_window_manager.h"

namespace {

// Play picks from this table by the first byte modulo 8, so 3 and 11 both give UIMSG_KEYDOWN.
constexpr uint32_t MESSAGES[] = {UIMSG_MOUSEMOVE, UIMSG_LBUTTONDOWN, UIMSG_LBUTTONUP,
                                 UIMSG_KEYDOWN,   UIMSG_CHAR,        UIMSG_SYSKEYDOWN,
                                 UIMSG_NCHITTEST, UIMSG_KILLFOCUS};

// Aborts instead of using assert, so a broken rule stops the run in builds with NDEBUG too.
void Check(bool bHolds) {
  if (!bHolds) std::abort();
}

// The controls were listed before the play; an equal count together with finding each one means
// that none was lost and none was added.
void CheckControls(const ShowcaseWindow& window, const std::vector<UIControlBase*>& arrControls) {
  UIWindowManager* pManager = UIWindowManager::Instance();
  Check(pManager->GetTree().Count() == arrControls.size());
  for (UIControlBase* pControl : arrControls) Check(pManager->GetTree().Find(pControl) != nullptr);
  Check(window.m_pSlider->GetPos() >= 0 &&
        window.m_pSlider->GetPos() <= window.m_pSlider->GetSteps());
  Check(window.m_pSelector->GetCurSel() >= 0 && window.m_pSelector->GetCurSel() < 3);
  Check(window.m_pEdit->GetText().size() <= 100);
  Check(window.m_pEdit->GetCaret() >= 0 &&
        window.m_pEdit->GetCaret() <= int32_t(window.m_pEdit->GetVisibleText().size()));
  // Lines that arrive while the thumb is held wait for its release before the limit applies.
  Check(window.m_pList->m_bRefreshPending || window.m_pList->m_arrHistory.size() <= 50);
  // The thumb's m_nY is a screen position, so the bar's top is taken off before comparing. The
  // upper bound leaves room for the whole thumb inside the bar.
  const int32_t nThumb = window.m_pScrollBar->m_pItemThumb->m_nY - window.m_pScrollBar->GetRect().y;
  Check(nThumb >= 0 && nThumb <= window.m_pScrollBar->GetRect().nHeight - SCROLL_THUMB_HEIGHT);
}

// Every record is six bytes: message, key or character, x (two bytes), y (two bytes).
void Play(const uint8_t* pData, size_t nSize, ShowcaseWindow& window) {
  UIWindowManager* pManager = UIWindowManager::Instance();
  // An incomplete record at the end is dropped: 14 bytes play two records and ignore the last two
  // bytes.
  for (size_t i = 0; i + 6 <= nSize; i += 6) {
    const uint8_t* p = pData + i;
    // The low byte comes first: 0x4C, 0x04 is 1100, which wraps to 0. The ranges go past the
    // stage's 1024 x 768, so some points fall outside the screen.
    const int32_t x = (p[2] | p[3] << 8) % 1100, y = (p[4] | p[5] << 8) % 800;
    if (p[0] == 0xFF) {
      pManager->ShowModal(window.GetMainWindow());
    } else if (p[0] == 0xFE) {
      pManager->CloseWindow(window.GetMainWindow());
    } else {
      const uint32_t nMsg = MESSAGES[p[0] % std::size(MESSAGES)];
      // Key and character messages take the whole byte, the others its lowest bit: 0x41 stays 0x41
      // for UIMSG_KEYDOWN but becomes 1 for UIMSG_MOUSEMOVE.
      const uintptr_t wParam = (nMsg == UIMSG_KEYDOWN || nMsg == UIMSG_CHAR) ? p[1] : (p[1] & 1);
      pManager->ProcessMessage(nullptr, nMsg, wParam, UIMakeLParam(x, y));
    }
    // Draining after each record lets the window react before the next message and keeps the queue
    // from piling up.
    UIEvent event;
    while (pManager->PopEvent(event)) window.HandleEvent(event);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  StubUIStage stage(7, 0.02f);
  UIWindowManager* pManager = UIWindowManager::Instance();
  pManager->CreateDarkFullScreen();
  UIControlBase* pPane = pManager->CreateControl(nullptr, true);
  pPane->Create(UIS_RIGHT | UIS_BOTTOM, {10, 10}, {0, 0, 64, 64});
  // The pane gets the mouse while no modal window is open, so here a 0xFE record has to close the
  // showcase before the pane's mouse handling is reached.
  pPane->SetFlags(UIF_FREE_MOUSE);
  ShowcaseWindow window;
  window.Create();
  pManager->UpdateLayout();
  pManager->ShowModal(window.GetMainWindow());
  std::vector<UIControlBase*> arrControls;
  for (const UIWindowTree::Node* pNode = pManager->GetTree().Root(); pNode;
       pNode = UIWindowTree::Next(pNode))
    arrControls.push_back(pNode->pControl);
  Play(pData, nSize, window);
  CheckControls(window, arrControls);
  RecordingDrawLayer layer;
  RenderRoot::Instance()->Render(layer);
  return 0;
}
