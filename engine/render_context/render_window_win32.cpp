// Index: creating the window · showing, styles, closing · splash and band text ·
// the window procedure · Alt+Enter · dragging by the top band.
#include "engine/render_context/render_context_win32.h"

#include <mmsystem.h>

#include <algorithm>

#include "engine/trace/trace_log.h"

namespace {

constexpr int ICON_PROGRAM = 107;
constexpr int CURSOR_PROGRAM = 130;
constexpr int BITMAP_SPLASH = 131;
constexpr int BITMAP_SPLASH_BACKGAMMON = 134;
constexpr COLORREF BAND_TEXT_COLOUR = 0x9B9B9B;

// The desktop without the taskbar; when that query fails the whole desktop stands in, so a window
// can still be sized.
RECT WorkArea() {
  RECT rc = {};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0)) GetWindowRect(GetDesktopWindow(), &rc);
  return rc;
}

}  // namespace

bool RenderContext::CreateRenderWindow(bool bWindowed, const char* szTitle, int nX, int nY,
                                       int nWidth, int nHeight) {
  HINSTANCE hInstance = GetModuleHandleA(nullptr);
  m_hCursor = LoadCursorA(hInstance, MAKEINTRESOURCEA(CURSOR_PROGRAM));
  if (!m_hCursor) m_hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  WNDCLASSA wc = {};
  wc.lpfnWndProc = StaticWindowProc;
  wc.hInstance = hInstance;
  wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(ICON_PROGRAM));
  wc.hCursor = m_hCursor;
  wc.lpszClassName = RENDER_WINDOW_CLASS;
  // A class of this name that is already registered is accepted, so creating a window again does
  // not fail; its earlier procedure, icon and cursor then stay in force.
  if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    m_pServices->Errors().SetCode(ERR_REGISTER_WINDOW_CLASS);
    return false;
  }
  const DWORD dwStyle = GetWindowStyle(bWindowed);
  RECT rcWork = WorkArea();
  // The limit is 95% of the work area less the frame, cut to whole pixels: 1920 wide with a 4
  // pixel frame gives int(0.95 * 1912) = 1816.
  int nMaxWidth = int(0.95 * (rcWork.right - rcWork.left - 2 * GetSystemMetrics(SM_CXFRAME)));
  int nMaxHeight = int(0.95 * (rcWork.bottom - rcWork.top - 2 * GetSystemMetrics(SM_CYFRAME) -
                               GetSystemMetrics(SM_CYCAPTION)));
  RECT rc = {0, 0, std::min(nWidth, nMaxWidth), std::min(nHeight, nMaxHeight)};
  // The wanted size is that of the client area, so the rectangle grows by the frame here; left and
  // top may turn negative, which is why the size below is taken as differences.
  AdjustWindowRect(&rc, dwStyle, FALSE);
  // Windows sends the first messages from inside this call, so Instance() must already give this
  // context, and WindowProc runs before m_hWnd is assigned.
  m_hWnd = CreateWindowExA(0, RENDER_WINDOW_CLASS, szTitle, dwStyle, nX, nY, rc.right - rc.left,
                           rc.bottom - rc.top, nullptr, nullptr, hInstance, nullptr);
  if (!m_hWnd) {
    m_pServices->Errors().SetCode(ERR_CREATE_RENDER_WINDOW);
    return false;
  }
  // The centring replaces nX and nY, so the placement is saved only after it.
  FitWindowToWorkArea();
  m_Placement.length = sizeof(m_Placement);
  GetWindowPlacement(m_hWnd, &m_Placement);
  return true;
}

// Shrinks a window that is too big to 2 pixels less than the work area, then centres it: 1000 x
// 700 in a 1920 x 1040 area at 0,0 lands at 460,170.
void RenderContext::FitWindowToWorkArea() {
  RECT rcWork = WorkArea(), rc = {};
  GetWindowRect(m_hWnd, &rc);
  int nWorkWidth = rcWork.right - rcWork.left, nWorkHeight = rcWork.bottom - rcWork.top;
  int nWidth = std::min<int>(rc.right - rc.left, nWorkWidth - 2);
  int nHeight = std::min<int>(rc.bottom - rc.top, nWorkHeight - 2);
  SetWindowPos(m_hWnd, nullptr, rcWork.left + (nWorkWidth - nWidth) / 2,
               rcWork.top + (nWorkHeight - nHeight) / 2, nWidth, nHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void RenderContext::ShowWindow(bool bShow) {
  if (m_hWnd) ::ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void RenderContext::SetWindowStyle(bool bWindowed) {
  if (!m_hWnd) return;
  if (bWindowed) {
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowStyle(true));
    // The topmost state cannot be cleared by writing the style, only through SetWindowPos.
    if (GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST)
      SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPlacement(m_hWnd, &m_Placement);
  } else {
    // Saved before the style changes, while the window still has its windowed place; the branch
    // above restores it.
    m_Placement.length = sizeof(m_Placement);
    GetWindowPlacement(m_hWnd, &m_Placement);
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowStyle(false));
  }
  // Windows caches the frame, so a new style takes full effect only after SWP_FRAMECHANGED.
  SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void RenderContext::CloseWindow() {
  if (m_hWnd)
    SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
  else
    PostQuitMessage(0);
}

void RenderContext::ShowMouseCursor(bool bShow) {
  if (bShow == m_bCursorShown) return;
  m_bCursorShown = bShow;
  // ShowCursor only moves a counter, and the cursor shows from 0 up: from -3 it takes three calls.
  // The cap of 100 keeps the loop from running forever.
  for (int i = 0; i < 100; ++i) {
    int nCounter = ShowCursor(bShow);
    if (bShow ? nCounter >= 0 : nCounter < 0) break;
  }
}

void RenderContext::PaintBandText(HDC hDC, const char* szText) {
  RECT rc = {};
  GetClientRect(m_hWnd, &rc);
  RECT rcBand = {rc.left, rc.bottom - 100, rc.right, rc.bottom - 80};
  SetTextColor(hDC, BAND_TEXT_COLOUR);
  SetBkMode(hDC, TRANSPARENT);
  DrawTextA(hDC, szText, -1, &rcBand, DT_CENTER | DT_WORDBREAK);
}

// The splash zooms the program's bitmap in from a tenth of its size in 37 steps.
void RenderContext::ShowSplash() {
  HDC hDC = GetDC(m_hWnd);
  if (!hDC) return;
  RECT rc = {};
  GetClientRect(m_hWnd, &rc);
  FillRect(hDC, &rc, HBRUSH(GetStockObject(BLACK_BRUSH)));
  PaintBandText(hDC, "Initialization. Please wait...");
  int nBitmap =
      m_pServices->Kind.eSplash == SPLASH_BACKGAMMON ? BITMAP_SPLASH_BACKGAMMON : BITMAP_SPLASH;
  HBITMAP hBitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nBitmap));
  if (hBitmap) {
    BITMAP bm = {};
    GetObjectA(hBitmap, sizeof(bm), &bm);
    HDC hMem = CreateCompatibleDC(hDC);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    SetStretchBltMode(hDC, COLORONCOLOR);
    int nCx = (rc.right - rc.left) / 2, nCy = (rc.bottom - rc.top) / 2;
    for (float s = 0.1f; s < 1.0f; s += 0.025f) {
      int nW = int(bm.bmWidth * s), nH = int(bm.bmHeight * s);
      StretchBlt(hDC, nCx - nW / 2, nCy - nH / 2, nW, nH, hMem, 0, 0, bm.bmWidth, bm.bmHeight,
                 SRCCOPY);
      ::Sleep(10);
    }
    // The loop stops short of full size, so the exact bitmap is drawn last, unscaled.
    BitBlt(hDC, nCx - bm.bmWidth / 2, nCy - bm.bmHeight / 2, bm.bmWidth, bm.bmHeight, hMem, 0, 0,
           SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, so the old object goes back
    // first.
    SelectObject(hMem, hOld);
    DeleteDC(hMem);
    DeleteObject(hBitmap);
  }
  ReleaseDC(m_hWnd, hDC);
}

LRESULT CALLBACK RenderContext::StaticWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam,
                                                 LPARAM lParam) {
  return Instance()->WindowProc(hWnd, nMsg, wParam, lParam);
}

// Every window message is turned into the context's own reaction here and nowhere else;
// system keys other than Alt+Enter are swallowed so Alt+F4 and F10 do nothing.
LRESULT RenderContext::WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (m_pServices) m_pServices->OfferMessage(hWnd, nMsg, wParam, lParam);
  LRESULT nResult = 0;
  switch (nMsg) {
    case WM_NCHITTEST:
      return OnHitTest(lParam, nResult) ? nResult : HTCLIENT;
    case WM_SYSCOMMAND:
      // The low four bits belong to Windows and are masked off, so 0xF063 still counts as SC_CLOSE
      // (0xF060). The command closes nothing itself; it only opens the exit window.
      if ((wParam & 0xFFF0) != SC_CLOSE) break;
      if (m_pServices && m_pServices->OpenExitWindow) m_pServices->OpenExitWindow();
      return 0;
    case WM_CLOSE:
      // The pause comes before the window goes. DestroyWindow runs WM_DESTROY at once, which posts
      // the quit message, and the class can be unregistered only when no window uses it.
      m_pLife->Pause(true, true);
      DestroyWindow(hWnd);
      UnregisterClassA(RENDER_WINDOW_CLASS, GetModuleHandleA(nullptr));
      m_hWnd = nullptr;
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATEAPP:
      // An inactive window's frames wait 20 ms each; the trace shows when that began.
      LUDO_TRACE("active %d", wParam == 1 ? 1 : 0);
      m_pLife->OnActivateApp(wParam == 1);
      if (wParam == 1) ShowMouseCursor(true);
      break;
    case WM_PAINT:
      if (m_pLife->GetRenderPause() == 0) break;
      OnPaint();
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 29 is set while Alt is held; F10 also arrives as a system key, but without it.
      if (wParam == VK_RETURN && (lParam & (1 << 29))) OnAltEnter();
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CONTEXTMENU:
    case WM_INITMENU:
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

void RenderContext::OnPaint() {
  PAINTSTRUCT ps;
  HDC hDC = BeginPaint(m_hWnd, &ps);
  if (m_pDevice && m_pLife->IsReady()) {
    // BeginPaint has cleared the update region, without which Windows would keep sending WM_PAINT;
    // the DC is given back before the device draws.
    EndPaint(m_hWnd, &ps);
    m_pLife->DrawOnce();
    return;
  }
  PaintBandText(hDC, "Paused...");
  EndPaint(m_hWnd, &ps);
}

void RenderContext::OnAltEnter() {
  if (!m_AltEnter.Press(timeGetTime())) return;
  m_pLife->Pause(true, true);
  m_pLife->ToggleFullScreen();
  m_pLife->Pause(false, false);
}

// The whole window is client area: the top band drags a window, its close box opens the
// exit window of the interface.
bool RenderContext::OnHitTest(LPARAM lParam, LRESULT& nResult) {
  nResult = HTCLIENT;
  if (!IsWindowed() || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return true;
  // Asks Windows what an ordinary frame would have at this point, since WindowProc itself answers
  // HTCLIENT.
  if (DefWindowProcA(m_hWnd, WM_NCHITTEST, 0, lParam) == HTCLOSE) {
    if (m_pServices && m_pServices->OpenExitWindow) m_pServices->OpenExitWindow();
  } else {
    DragWindow();
  }
  return true;
}

void RenderContext::DragWindow() {
  POINT ptStart = {};
  RECT rcStart = {};
  GetCursorPos(&ptStart);
  GetWindowRect(m_hWnd, &rcStart);
  // Only the caption's height starts a drag: with the top at 100 and a caption of 23, y = 122 does
  // and 123 does not. A capture already held refuses a second drag.
  if (ptStart.y >= rcStart.top + GetSystemMetrics(SM_CYCAPTION) || GetCapture()) return;
  SetCapture(m_hWnd);
  m_pLife->PauseRender(true);
  MSG msg;
  bool bDragging = true;
  // A close during the drag destroys the window (m_hWnd becomes null) and posts the quit
  // message: the frame loop must still get it, or the client would run on without a window.
  while (bDragging && m_hWnd && GetCapture() == m_hWnd) {
    const BOOL nGot = GetMessageA(&msg, nullptr, 0, 0);
    // Returning 0 means WM_QUIT has left the queue, so it is posted again with its exit code; -1
    // is an error and just ends the drag.
    if (nGot == 0) PostQuitMessage(int(msg.wParam));
    if (nGot <= 0) break;
    if (msg.message == WM_MOUSEMOVE) {
      POINT pt;
      GetCursorPos(&pt);
      // Measured from the start, so moves never add up errors: a window at 400,100 grabbed at
      // 500,110 goes to 430,140 when the cursor reaches 530,150.
      SetWindowPos(m_hWnd, nullptr, rcStart.left + pt.x - ptStart.x, rcStart.top + pt.y - ptStart.y,
                   0, 0, SWP_NOSIZE | SWP_NOZORDER);
    } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      SetWindowPos(m_hWnd, nullptr, rcStart.left, rcStart.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      bDragging = false;
    } else if (msg.message == WM_LBUTTONUP) {
      // The button's down went through the window procedure: its up must too, or the
      // mouse input would hold the left button until the next click.
      if (m_pServices) m_pServices->OfferMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
      bDragging = false;
    } else {
      DispatchMessageA(&msg);
    }
    m_pLife->UpdateOnly(false);
  }
  // Each way out of the loop passes here, so the render pause set above is lifted again.
  ReleaseCapture();
  m_pLife->PauseRender(false);
}
