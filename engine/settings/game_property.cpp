/*
 * Keeps a table of named 32-bit settings and moves them to and from a store. Set-up calls gather a
 * store and client properties in a pending record; the first Instance() call builds the singleton
 * from it, putting engine entries first and loading stored values over the defaults. Later set-up
 * is refused, because the table is already laid out and the instance holds a plain pointer to the
 * pending store.
 */
#include "engine/settings/game_property.h"

#include "engine/settings/memory_store.h"

namespace {

// Names as the registry has always held them, misspellings included.
const PropertyDef ENGINE_PROPERTIES[NUM_ENGINE_PROPERTIES] = {
    {"IsFullSceen", 1},  {"IsSounds", 1},        {"IsChatPane", 1},     {"CueSpeed", 15},
    {"CtrlScheme", 1},   {"CtrlSpeed", 0},       {"Screen3DRes", 0},    {"Is3DAntialias", 0},
    {"IsShowPanes", 1},  {"CamAfterShot", 2},    {"IsShowHotKeys", 1},  {"IsLowGraphics", 0},
    {"CounterGames", 0}, {"CamFreeModeType", 1}, {"CamAimModeType", 0}, {"ChatLocked", 0},
    {"ChatSndMute", 0},  {"ChatSmilesOff", 0},   {"ChatMimimized", 0},  {"LastGameID", 0},
    {"D3DLowMemory", 0},
};

// What the program set up before the singleton was built.
struct PendingSetup {
  // Owns the store the singleton points to, so it must not be replaced once that is built. Without
  // UseStore, settings last only as long as the process.
  std::unique_ptr<SettingsStore> pStore = std::make_unique<MemoryStore>();
  std::vector<PropertyDef> arrClientProperties;
  bool bBuilt = false;
};

// Instance() calls this while building its own static, so this one is finished first and destroyed
// last; the store outlives the singleton.
PendingSetup& Pending() {
  static PendingSetup s_Pending;
  return s_Pending;
}

}  // namespace

GameProperty* GameProperty::Instance() {
  static GameProperty s_Instance(Pending().pStore.get(), Pending().arrClientProperties);
  Pending().bBuilt = true;
  return &s_Instance;
}

bool GameProperty::UseStore(std::unique_ptr<SettingsStore> pStore) {
  if (Pending().bBuilt || !pStore) return false;
  Pending().pStore = std::move(pStore);
  return true;
}

bool GameProperty::AddClientProperties(std::vector<PropertyDef> arrProperties) {
  if (Pending().bBuilt) return false;
  auto& arrPending = Pending().arrClientProperties;
  // Repeated calls append, so a client property's id depends on the order of the calls.
  arrPending.insert(arrPending.end(), arrProperties.begin(), arrProperties.end());
  return true;
}

GameProperty::GameProperty(SettingsStore* pStore,
                           const std::vector<PropertyDef>& arrClientProperties)
    : m_pStore(pStore) {
  for (const PropertyDef& def : ENGINE_PROPERTIES) m_arrProps.push_back({def.szName, def.nDefault});
  for (const PropertyDef& def : arrClientProperties)
    m_arrProps.push_back({def.szName, def.nDefault});
  Load();
}

const std::string& GameProperty::GetName(uint32_t nId) const {
  // A static, because the returned reference must stay valid after the call.
  static const std::string s_strNone;
  return nId < Count() ? m_arrProps[nId].strName : s_strNone;
}

void GameProperty::SetValue(uint32_t nValue, uint32_t nId, bool bWrite) {
  if (nId >= Count()) return;
  m_arrProps[nId].nValue = nValue;
  if (bWrite) m_pStore->WriteDword(m_arrProps[nId].strName, nValue);
}

bool GameProperty::SetValues(const std::vector<uint32_t>& arrValues) {
  bool bChanged = false;
  for (size_t i = 0; i < arrValues.size() && i < m_arrProps.size(); ++i) {
    // Compare before assigning, or no change would ever be seen; |= keeps an earlier difference
    // when later values match.
    bChanged |= m_arrProps[i].nValue != arrValues[i];
    m_arrProps[i].nValue = arrValues[i];
  }
  if (bChanged) Save();
  return bChanged;
}

bool GameProperty::Save() {
  std::vector<NamedValue> arrValues;
  for (const Property& prop : m_arrProps) arrValues.push_back({prop.strName, prop.nValue});
  return m_pStore->WriteDwords(arrValues);
}

void GameProperty::Load() {
  // Tests whether a value exists, not whether it is nonzero, so a stored 0 also replaces the
  // default.
  for (Property& prop : m_arrProps)
    if (std::optional<uint32_t> nStored = m_pStore->ReadDword(prop.strName)) prop.nValue = *nStored;
}
