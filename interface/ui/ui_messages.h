// The window messages and virtual keys the interface reacts to, by their Windows numbers,
// so that routing and controls build and are tested without windows.h. In every mouse
// message (and WM_NCHITTEST) the low 16 bits of lParam are x and the high 16 bits y,
// unsigned back-buffer pixels.
#pragma once

#include <cstdint>

constexpr uint32_t UIMSG_KILLFOCUS = 0x0008;
constexpr uint32_t UIMSG_NCHITTEST = 0x0084;
constexpr uint32_t UIMSG_KEYDOWN = 0x0100;
constexpr uint32_t UIMSG_CHAR = 0x0102;
constexpr uint32_t UIMSG_SYSKEYDOWN = 0x0104;
constexpr uint32_t UIMSG_MOUSEMOVE = 0x0200;
constexpr uint32_t UIMSG_LBUTTONDOWN = 0x0201;
constexpr uint32_t UIMSG_LBUTTONUP = 0x0202;
constexpr uint32_t UIMSG_MOUSELAST = 0x020D;

// wParam of a mouse message: the left button is held.
constexpr uintptr_t UIMK_LBUTTON = 0x0001;

constexpr uint32_t UIKEY_BACK = 0x08;
constexpr uint32_t UIKEY_RETURN = 0x0D;
constexpr uint32_t UIKEY_ESCAPE = 0x1B;
constexpr uint32_t UIKEY_END = 0x23;
constexpr uint32_t UIKEY_HOME = 0x24;
constexpr uint32_t UIKEY_LEFT = 0x25;
constexpr uint32_t UIKEY_RIGHT = 0x27;
constexpr uint32_t UIKEY_DELETE = 0x2E;

struct UIPoint {
  int32_t x = 0, y = 0;
};

inline UIPoint UIPointOf(intptr_t lParam) {
  return {int32_t(lParam & 0xFFFF), int32_t((lParam >> 16) & 0xFFFF)};
}

inline intptr_t UIMakeLParam(int32_t x, int32_t y) {
  return intptr_t((uint32_t(x) & 0xFFFF) | ((uint32_t(y) & 0xFFFF) << 16));
}

inline bool IsUIMouseMessage(uint32_t nMsg) {
  return nMsg >= UIMSG_MOUSEMOVE && nMsg <= UIMSG_MOUSELAST;
}
