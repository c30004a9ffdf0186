/*
 * Maps Windows button messages and virtual keys to raw-state bits. Buttons hold bits 1 to 3 and
 * keys start at 4, so the two never collide in one mask.
 */
#include "engine/mouse/mouse_messages.h"

uint32_t ButtonOfMessage(uint32_t nMsg) {
  // Down, up and double-click have consecutive numbers for each button, so one range covers all
  // three: 0x0205 falls in the right button's.
  if (nMsg >= WMSG_LBUTTONDOWN && nMsg <= WMSG_LBUTTONDBLCLK) return BIT_LEFT;
  if (nMsg >= WMSG_RBUTTONDOWN && nMsg <= WMSG_RBUTTONDBLCLK) return BIT_RIGHT;
  if (nMsg >= WMSG_MBUTTONDOWN && nMsg <= WMSG_MBUTTONDBLCLK) return BIT_MIDDLE;
  return BIT_NONE;
}

uint32_t ControlKeyBit(uint32_t nKey) {
  switch (nKey) {
    case VKEY_NUMPAD4:
      return 4;
    case VKEY_NUMPAD6:
      return 5;
    case VKEY_UP:
    case VKEY_NUMPAD8:
      return 6;
    case VKEY_DOWN:
    case VKEY_NUMPAD2:
      return 7;
    case VKEY_PRIOR:
    case VKEY_NUMPAD9:
      return 8;
    case VKEY_NEXT:
    case VKEY_NUMPAD3:
      return 9;
    case VKEY_CONTROL:
      return BIT_CONTROL;
    case VKEY_SHIFT:
      return 12;
    case VKEY_MENU:
      return 13;
    case VKEY_TAB:
      return 14;
    case VKEY_F1:
      return 15;
    case VKEY_ADD:
    case VKEY_OEM_PLUS:
      return 16;
    case VKEY_SUBTRACT:
    case VKEY_OEM_MINUS:
      return 17;
    case VKEY_F2:
      return 18;
    case VKEY_F3:
      return 19;
    default:
      break;
  }
  // These key numbers are consecutive as well: 0x77 is two past F6 and gets bit 22.
  if (nKey >= VKEY_F6 && nKey <= VKEY_F10) return 20 + (nKey - VKEY_F6);
  return BIT_NONE;
}

bool IsControlKey(uint32_t nKey) {
  return nKey == VKEY_END || nKey == VKEY_HOME || nKey == VKEY_LEFT || nKey == VKEY_RIGHT ||
         ControlKeyBit(nKey) != BIT_NONE;
}
