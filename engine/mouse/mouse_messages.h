// The window messages and virtual keys mouse input understands, by their Windows numbers,
// so that the input's decisions build and are tested without windows.h. The render
// window's procedure turns each Windows message into one MouseMessage.
#pragma once

#include <cstdint>

constexpr uint32_t WMSG_SHOWWINDOW = 0x0018;
constexpr uint32_t WMSG_ACTIVATEAPP = 0x001C;
constexpr uint32_t WMSG_WINDOWPOSCHANGED = 0x0047;
constexpr uint32_t WMSG_KEYDOWN = 0x0100;
constexpr uint32_t WMSG_KEYUP = 0x0101;
constexpr uint32_t WMSG_SYSKEYDOWN = 0x0104;
constexpr uint32_t WMSG_SYSKEYUP = 0x0105;
constexpr uint32_t WMSG_LBUTTONDOWN = 0x0201;
constexpr uint32_t WMSG_LBUTTONUP = 0x0202;
constexpr uint32_t WMSG_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WMSG_RBUTTONDOWN = 0x0204;
constexpr uint32_t WMSG_RBUTTONUP = 0x0205;
constexpr uint32_t WMSG_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WMSG_MBUTTONDOWN = 0x0207;
constexpr uint32_t WMSG_MBUTTONUP = 0x0208;
constexpr uint32_t WMSG_MBUTTONDBLCLK = 0x0209;
constexpr uint32_t WMSG_MOUSEWHEEL = 0x020A;

constexpr uint32_t VKEY_TAB = 0x09;
constexpr uint32_t VKEY_SHIFT = 0x10;
constexpr uint32_t VKEY_CONTROL = 0x11;
constexpr uint32_t VKEY_MENU = 0x12;
constexpr uint32_t VKEY_PRIOR = 0x21;
constexpr uint32_t VKEY_NEXT = 0x22;
constexpr uint32_t VKEY_END = 0x23;
constexpr uint32_t VKEY_HOME = 0x24;
constexpr uint32_t VKEY_LEFT = 0x25;
constexpr uint32_t VKEY_UP = 0x26;
constexpr uint32_t VKEY_RIGHT = 0x27;
constexpr uint32_t VKEY_DOWN = 0x28;
constexpr uint32_t VKEY_NUMPAD2 = 0x62;
constexpr uint32_t VKEY_NUMPAD3 = 0x63;
constexpr uint32_t VKEY_NUMPAD4 = 0x64;
constexpr uint32_t VKEY_NUMPAD6 = 0x66;
constexpr uint32_t VKEY_NUMPAD8 = 0x68;
constexpr uint32_t VKEY_NUMPAD9 = 0x69;
constexpr uint32_t VKEY_ADD = 0x6B;
constexpr uint32_t VKEY_SUBTRACT = 0x6D;
constexpr uint32_t VKEY_F1 = 0x70;
constexpr uint32_t VKEY_F2 = 0x71;
constexpr uint32_t VKEY_F3 = 0x72;
constexpr uint32_t VKEY_F6 = 0x75;
constexpr uint32_t VKEY_F10 = 0x79;
constexpr uint32_t VKEY_OEM_PLUS = 0xBB;
constexpr uint32_t VKEY_OEM_MINUS = 0xBD;

// Raw-state bits (bit n is 1 << n); bit 0 stands for "no key" and is never set.
enum MOUSE_BIT : uint32_t {
  BIT_NONE = 0,
  BIT_LEFT = 1,
  BIT_MIDDLE = 2,
  BIT_RIGHT = 3,
  BIT_CONTROL = 11,
};
constexpr uint32_t BUTTON_MASK = (1u << BIT_LEFT) | (1u << BIT_MIDDLE) | (1u << BIT_RIGHT);

// A window message as mouse input reads it. The position record of
// WM_WINDOWPOSCHANGED (outer window position and size, screen pixels) travels as plain
// numbers; bHasPosition is false when the message came without one.
struct MouseMessage {
  uint32_t nMsg = 0;
  uintptr_t wParam = 0;
  bool bHasPosition = false;
  int32_t nX = 0, nY = 0, nWidth = 0, nHeight = 0;
};

// The raw bit a button message sets or clears, BIT_NONE for other messages.
uint32_t ButtonOfMessage(uint32_t nMsg);
// The raw bit of a virtual key, BIT_NONE for keys without one.
uint32_t ControlKeyBit(uint32_t nKey);
// Keys the interface's text input leaves alone: every key with a bit, and the caret keys.
bool IsControlKey(uint32_t nKey);
