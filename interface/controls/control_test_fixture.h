// A modal window of 400 x 300 in the middle of the 1024 x 768 back buffer, open, for the
// controls' tests; Send routes a message the way the render window does.
#pragma once

#include "interface/ui/ui_test_fixture.h"

class ControlTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    m_pWindow = Manager()->CreateControl(nullptr, true);
    m_pWindow->Create(UIS_HCENTER | UIS_VCENTER, {}, {0, 0, 400, 300});
    m_pWindow->SetID(4);
  }
  // Opens the window and places everything; call after the controls are made.
  void Open() {
    Manager()->ShowModal(m_pWindow);
    Manager()->UpdateLayout();
  }
  bool Send(uint32_t nMsg, int32_t x, int32_t y, uintptr_t wParam = 0) {
    return Manager()->ProcessMessage(nullptr, nMsg, wParam, UIMakeLParam(x, y));
  }
  bool Key(uint32_t nKey) { return Manager()->ProcessMessage(nullptr, UIMSG_KEYDOWN, nKey, 0); }
  void Click(int32_t x, int32_t y) {
    Send(UIMSG_MOUSEMOVE, x, y);
    Send(UIMSG_LBUTTONDOWN, x, y, UIMK_LBUTTON);
    Send(UIMSG_LBUTTONUP, x, y);
  }

  UIControlBase* m_pWindow = nullptr;
};
