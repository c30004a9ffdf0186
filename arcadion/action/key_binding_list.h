#pragma once
// Key bindings of the action games. Key ids are the action client's input ids (1 left
// button, 3 right button, 4..7 arrows, 8..12 numeric pad, 14 Ctrl, 18 Space, 22..26 F2..F6).
#include <cstdint>
#include <vector>

// Held keys now and at the last save: a key counts as pressed once, even when its
// message arrives between two frames, because the games save right after each step.
class KeyStates {
 public:
  static constexpr int32_t NUM_KEYS = 64;
  void SetDown(int32_t nKey, bool bDown);
  bool IsDown(int32_t nKey) const { return Valid(nKey) && (m_nDown >> nKey & 1u); }
  bool WentDown(int32_t nKey) const { return IsDown(nKey) && !(m_nSaved >> nKey & 1u); }
  void Save() { m_nSaved = m_nDown; }

 private:
  static bool Valid(int32_t nKey) { return nKey > 0 && nKey < NUM_KEYS; }
  uint64_t m_nDown = 0;
  uint64_t m_nSaved = 0;
};

enum KeyId : int32_t {
  KEY_MOUSE_LEFT = 1,
  KEY_MOUSE_RIGHT = 3,
  KEY_UP = 4,
  KEY_DOWN = 5,
  KEY_LEFT = 6,
  KEY_RIGHT = 7,
  KEY_NUMPAD2 = 8,
  KEY_NUMPAD4 = 9,
  KEY_NUMPAD5 = 10,
  KEY_NUMPAD6 = 11,
  KEY_NUMPAD8 = 12,
  KEY_CTRL = 14,
  KEY_SPACE = 18,
  KEY_F2 = 22,
  KEY_F3 = 23,
  KEY_F4 = 24,
  KEY_F5 = 25,
  KEY_F6 = 26,
};

struct KeyBinding {
  int32_t nKey = 0;
  int32_t nModifier = 0;
};

class KeyBindingList {
 public:
  void Add(int32_t nKey, int32_t nModifier = 0) { m_arrBindings.push_back({nKey, nModifier}); }
  bool WasPressed(const KeyStates& keys) const;
  bool IsHeld(const KeyStates& keys) const;
  void Clear() { m_arrBindings.clear(); }
  const std::vector<KeyBinding>& GetBindings() const { return m_arrBindings; }

 private:
  std::vector<KeyBinding> m_arrBindings;
};

// The eleven action lists that Blocks and Columns share.
enum ActionList : int32_t {
  LIST_LEFT,
  LIST_RIGHT,
  LIST_ROTATE,
  LIST_ROTATE_BACK,
  LIST_SOFT_DROP,
  LIST_HARD_DROP,
  LIST_CMD_INPUT_MODE,
  LIST_CMD_CAMERA,
  LIST_CMD_BLOCK_TEXTURE,
  LIST_CMD_BACKGROUND,
  LIST_CMD_MUTE,
  NUM_ACTION_LISTS
};

void FillFallingPieceBindings(KeyBindingList (&arrLists)[NUM_ACTION_LISTS], bool bMouseMode);
