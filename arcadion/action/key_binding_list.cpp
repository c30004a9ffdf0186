/*
 * Keeps the held keys as bits of one 64-bit word and matches them against the bindings of an
 * action. Any one matching binding is enough, and a modifier only has to be held, even where the
 * key itself must be newly pressed. The lists are filled here for both input modes.
 */
#include "arcadion/action/key_binding_list.h"

void KeyStates::SetDown(int32_t nKey, bool bDown) {
  // Ids outside 1 to 63 are dropped, as they have no usable bit.
  if (!Valid(nKey)) return;
  if (bDown)
    m_nDown |= uint64_t{1} << nKey;
  else
    m_nDown &= ~(uint64_t{1} << nKey);
}

bool KeyBindingList::WasPressed(const KeyStates& keys) const {
  for (const KeyBinding& b : m_arrBindings)
    if (b.nKey != 0 && keys.WentDown(b.nKey) && (b.nModifier == 0 || keys.IsDown(b.nModifier)))
      return true;
  return false;
}

bool KeyBindingList::IsHeld(const KeyStates& keys) const {
  for (const KeyBinding& b : m_arrBindings)
    if (b.nKey != 0 && keys.IsDown(b.nKey) && (b.nModifier == 0 || keys.IsDown(b.nModifier)))
      return true;
  return false;
}

// Rebuilt from scratch on every switch, so toggling the mode twice restores the lists.
void FillFallingPieceBindings(KeyBindingList (&arrLists)[NUM_ACTION_LISTS], bool bMouseMode) {
  // Add appends, so without clearing, each refill would duplicate the bindings.
  for (KeyBindingList& list : arrLists) list.Clear();
  arrLists[LIST_LEFT].Add(KEY_LEFT), arrLists[LIST_LEFT].Add(KEY_NUMPAD4);
  arrLists[LIST_RIGHT].Add(KEY_RIGHT), arrLists[LIST_RIGHT].Add(KEY_NUMPAD6);
  arrLists[LIST_ROTATE].Add(KEY_UP), arrLists[LIST_ROTATE].Add(KEY_NUMPAD8);
  arrLists[LIST_ROTATE_BACK].Add(KEY_CTRL);
  arrLists[LIST_SOFT_DROP].Add(KEY_DOWN), arrLists[LIST_SOFT_DROP].Add(KEY_NUMPAD5);
  arrLists[LIST_HARD_DROP].Add(KEY_SPACE), arrLists[LIST_HARD_DROP].Add(KEY_NUMPAD2);
  arrLists[LIST_CMD_INPUT_MODE].Add(KEY_F2);
  arrLists[LIST_CMD_CAMERA].Add(KEY_F3);
  arrLists[LIST_CMD_BLOCK_TEXTURE].Add(KEY_F4);
  arrLists[LIST_CMD_BACKGROUND].Add(KEY_F5);
  arrLists[LIST_CMD_MUTE].Add(KEY_F6);
  // Mouse buttons join the keyboard keys, which keep working in this mode.
  if (bMouseMode) {
    arrLists[LIST_ROTATE].Add(KEY_MOUSE_RIGHT);
    arrLists[LIST_SOFT_DROP].Add(KEY_MOUSE_LEFT);
  }
}
