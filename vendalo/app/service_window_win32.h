#pragma once
// The ad service's message-only window "ZINTARY" and its message loop. Messages go to
// ServiceApp; the worker reaches the window thread through PostReady.

#include <windows.h>

#include "vendalo/service/service_ports.h"

class ServiceWindow : public ServiceThreadPort {
 public:
  static ServiceWindow* Instance();

  bool Create(HINSTANCE hInstance);
  // Runs the message loop until WM_QUIT: its wParam, or -1 when GetMessageA fails.
  int RunMessageLoop();
  void Destroy();

  void Sleep(uint32_t nMilliseconds) override;
  void PostReady(uint32_t nOutcome, int32_t nCode) override;
  void PostQuit() override;

 private:
  static LRESULT CALLBACK ServiceWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
};
