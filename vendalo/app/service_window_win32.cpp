/*
 * Owns a message-only window and pumps its messages. Each message that reaches the window
 * procedure is offered to ServiceApp first, and what it does not handle falls to DefWindowProcA.
 * Create has to succeed before the loop runs or anything is posted, since both go through m_hWnd.
 * Posting works from another thread, but the loop and Destroy belong to the thread that called
 * Create.
 */
#include "vendalo/app/service_window_win32.h"

#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/service/service_app.h"

ServiceWindow* ServiceWindow::Instance() {
  static ServiceWindow instance;
  return &instance;
}

LRESULT CALLBACK ServiceWindow::ServiceWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam,
                                                  LPARAM lParam) {
  int64_t nAnswer = 0;
  if (ServiceApp::Instance()->HandleMessage(nMessage, wParam, lParam, nAnswer)) {
    return LRESULT(nAnswer);
  }
  return DefWindowProcA(hWnd, nMessage, wParam, lParam);
}

bool ServiceWindow::Create(HINSTANCE hInstance) {
  m_hInstance = hInstance;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ServiceWindowProc;
  wc.hInstance = hInstance;
  wc.lpszClassName = AD_SERVICE_WINDOW_CLASS;
  // A second ServiceWindow in the same process finds the class registered and shares it.
  if (RegisterClassA(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return false;
  }
  m_hWnd = CreateWindowExA(0, AD_SERVICE_WINDOW_CLASS, AD_SERVICE_WINDOW_NAME, 0, 0, 0, 0, 0,
                           HWND_MESSAGE, nullptr, nullptr, nullptr);
  return m_hWnd != nullptr;
}

int ServiceWindow::RunMessageLoop() {
  MSG msg;
  for (;;) {
    const BOOL nResult = GetMessageA(&msg, m_hWnd, 0, 0);
    if (nResult == 0) {
      return int(msg.wParam);
    }
    // An invalid window handle gives -1, which a plain truth test would take for a message and
    // loop on.
    if (nResult == -1) {
      return -1;
    }
    DispatchMessageA(&msg);
  }
}

void ServiceWindow::Destroy() {
  if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
  }
  UnregisterClassA(AD_SERVICE_WINDOW_CLASS, GetModuleHandleA(nullptr));
}

void ServiceWindow::Sleep(uint32_t nMilliseconds) { ::Sleep(nMilliseconds); }

void ServiceWindow::PostReady(uint32_t nOutcome, int32_t nCode) {
  PostMessageA(m_hWnd, WM_PROVIDER_READY, nOutcome, LPARAM(nCode));
}

// PostQuitMessage would reach only the calling thread's queue; posting to the window works from
// any thread. The zero wParam becomes the result of RunMessageLoop.
void ServiceWindow::PostQuit() { PostMessageA(m_hWnd, WM_QUIT, 0, 0); }
