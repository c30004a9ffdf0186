#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/settings/settings_store.h"

// Property ids of the engine. A client appends its own after these (the action
// client's ids 21 to 25) with GameProperty::AddClientProperties.
enum : uint32_t {
  PROP_FULL_SCREEN = 0,
  PROP_SOUNDS = 1,
  PROP_CHAT_PANE = 2,
  PROP_CUE_SPEED = 3,
  PROP_CTRL_SCHEME = 4,
  PROP_CTRL_SPEED = 5,
  PROP_SCREEN_3D_RES = 6,
  PROP_3D_ANTIALIAS = 7,
  PROP_SHOW_PANES = 8,
  PROP_CAM_AFTER_SHOT = 9,
  PROP_SHOW_HOT_KEYS = 10,
  PROP_LOW_GRAPHICS = 11,
  PROP_COUNTER_GAMES = 12,
  PROP_CAM_FREE_MODE_TYPE = 13,
  PROP_CAM_AIM_MODE_TYPE = 14,
  PROP_CHAT_LOCKED = 15,
  PROP_CHAT_SND_MUTE = 16,
  PROP_CHAT_SMILES_OFF = 17,
  PROP_CHAT_MINIMIZED = 18,
  PROP_LAST_GAME_ID = 19,
  PROP_D3D_LOW_MEMORY = 20,
  NUM_ENGINE_PROPERTIES = 21,
};

struct PropertyDef {
  const char* szName;  // the registry value name, spelled as stored
  uint32_t nDefault;
};

// The client's persistent settings: a table of named 32-bit values, the id being the
// index, loaded from the store when the singleton is built and written back only
// when a caller asks for it.
class GameProperty : public SingletonBase {
 public:
  static GameProperty* Instance();

  // Set-up before the first Instance() call; false (and no effect) once it is built.
  static bool UseStore(std::unique_ptr<SettingsStore> pStore);
  static bool AddClientProperties(std::vector<PropertyDef> arrProperties);

  // For tests and tools that want a table of their own: the engine's properties,
  // then arrClientProperties, defaults, then Load from the store (not owned).
  GameProperty(SettingsStore* pStore, const std::vector<PropertyDef>& arrClientProperties = {});

  uint32_t Count() const { return static_cast<uint32_t>(m_arrProps.size()); }
  // 0 for an id beyond the table.
  uint32_t GetValue(uint32_t nId) const { return nId < Count() ? m_arrProps[nId].nValue : 0; }
  const std::string& GetName(uint32_t nId) const;

  // Ignored for an id beyond the table; bWrite stores the value at once.
  void SetValue(uint32_t nValue, uint32_t nId, bool bWrite);
  void Toggle(uint32_t nId, bool bWrite) { SetValue(GetValue(nId) ^ 1u, nId, bWrite); }
  // Assigns in id order as far as both reach; when any value changed, saves all.
  bool SetValues(const std::vector<uint32_t>& arrValues);
  // Writes every property; nothing when the key cannot be created.
  bool Save();
  // Takes over every property stored as a 4-byte DWORD; the others keep their value.
  void Load();

 private:
  struct Property {
    std::string strName;
    uint32_t nValue;
  };

  SettingsStore* m_pStore;
  std::vector<Property> m_arrProps;
};
