/*
 * Checks which key presses a binding list reports, and how the lists of the falling piece games
 * are filled. A list keeps no press state of its own in these tests: it is asked about a KeyStates
 * object, whose Save call ends a press while the key stays held. The second test fills one array
 * of lists three times, so each fill has to replace the earlier bindings.
 */
#include "arcadion/action/key_binding_list.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyBindingList, PressIsSeenOnceUntilTheNextSaveAndHonoursTheModifier) {
  KeyBindingList list;
  list.Add(KEY_UP);
  list.Add(KEY_SPACE, KEY_CTRL);
  KeyStates keys;
  keys.SetDown(KEY_UP, true);
  EXPECT_TRUE(list.WasPressed(keys));
  keys.Save();
  EXPECT_FALSE(list.WasPressed(keys));
  EXPECT_TRUE(list.IsHeld(keys));

  // With the up key released, only the space binding can match, so the next two checks depend on
  // its modifier alone.
  keys.SetDown(KEY_UP, false);
  keys.SetDown(KEY_SPACE, true);
  EXPECT_FALSE(list.WasPressed(keys)) << "modifier up";
  keys.SetDown(KEY_CTRL, true);
  EXPECT_TRUE(list.WasPressed(keys));
  keys.SetDown(0, true);
  keys.SetDown(200, true);  // ids outside the table are ignored
  list.Clear();
  EXPECT_FALSE(list.IsHeld(keys));
}

TEST(KeyBindingList, SwitchingToMouseModeAndBackRestoresTheKeyboardLists) {
  KeyBindingList arrLists[NUM_ACTION_LISTS];
  FillFallingPieceBindings(arrLists, false);
  std::vector<std::vector<int32_t>> arrKeyboard;
  for (const KeyBindingList& list : arrLists) {
    arrKeyboard.emplace_back();
    for (const KeyBinding& b : list.GetBindings()) arrKeyboard.back().push_back(b.nKey);
  }
  EXPECT_EQ(arrKeyboard[LIST_LEFT], (std::vector<int32_t>{KEY_LEFT, KEY_NUMPAD4}));
  EXPECT_EQ(arrKeyboard[LIST_CMD_MUTE], (std::vector<int32_t>{KEY_F6}));

  FillFallingPieceBindings(arrLists, true);
  EXPECT_EQ(arrLists[LIST_ROTATE].GetBindings().back().nKey, KEY_MOUSE_RIGHT);
  EXPECT_EQ(arrLists[LIST_SOFT_DROP].GetBindings().back().nKey, KEY_MOUSE_LEFT);
  FillFallingPieceBindings(arrLists, false);
  for (int32_t i = 0; i < NUM_ACTION_LISTS; ++i) {
    std::vector<int32_t> arrKeys;
    for (const KeyBinding& b : arrLists[i].GetBindings()) arrKeys.push_back(b.nKey);
    EXPECT_EQ(arrKeys, arrKeyboard[i]) << "list " << i;
  }
}

}  // namespace
