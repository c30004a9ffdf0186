// Mouse input against real Win32 windows and the cursor under Wine: the window-position
// message becomes the centre point, and the cursor the port puts somewhere is read back.
#include "engine/mouse/mouse_input_win32.h"

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK TestWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  RouteMouseMessage(hWnd, nMsg, wParam, lParam);
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

struct MouseWindow : ::testing::Test {
  HWND hWnd = nullptr;
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LudoMouseTestWindow";
    RegisterClassA(&wc);
    hWnd = CreateWindowExA(0, wc.lpszClassName, "mouse", WS_POPUP, 10, 10, 100, 100, nullptr,
                           nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hWnd, nullptr);
    MouseInput::Instance()->Setup(*MousePortWin32::Instance(), BINDINGS_BOARD_GAMES);
  }
  void TearDown() override { DestroyWindow(hWnd); }
};

// A move that keeps the size, and a resize that keeps the place, both leave the centre on
// the window's middle: the message's record is not read for what the change kept.
TEST_F(MouseWindow, MovesAndResizesPutTheCentreOnTheWindowsMiddle) {
  MouseInput* pMouse = MouseInput::Instance();
  SetWindowPos(hWnd, nullptr, 200, 150, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(pMouse->GetCentre(), (MousePoint{520, 390}));
  SetWindowPos(hWnd, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(pMouse->GetCentre(), (MousePoint{600, 450}));
  SetWindowPos(hWnd, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(pMouse->GetCentre(), (MousePoint{500, 420}));
}

TEST_F(MouseWindow, WheelMessagesCountInNotches) {
  SendMessageA(hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-240)), 0);
  MouseInput::Instance()->Update();
  EXPECT_EQ(MouseInput::Instance()->GetWheelNotches(), -2);
}

TEST(MousePortWin32, TheCursorGoesWhereItIsPut) {
  MousePortWin32* pPort = MousePortWin32::Instance();
  pPort->SetCursorPos({321, 234});
  MousePoint cursor;
  ASSERT_TRUE(pPort->GetCursorPos(cursor));
  EXPECT_EQ(cursor, (MousePoint{321, 234}));
}

}  // namespace
