/*
 * Checks the settings table against an in-memory store: defaults, loading, single writes,
 * toggling, bulk assignment and client additions. Most tests build a table of their own on a local
 * MemoryStore, so they share no state, and use the store's write counter to tell a change in
 * memory from one that was saved. The last test works on the process-wide instance, where set-up
 * has to come before the first use.
 */
#include "engine/settings/game_property.h"

#include <gtest/gtest.h>

#include "engine/settings/memory_store.h"

namespace {

// Splits a value into bytes, lowest first, so 40 becomes 40, 0, 0, 0. MemoryStore copies such
// bytes straight into an integer, which gives 40 back on a little-endian machine.
std::vector<uint8_t> Le32(uint32_t nValue) {
  return {uint8_t(nValue), uint8_t(nValue >> 8), uint8_t(nValue >> 16), uint8_t(nValue >> 24)};
}

std::vector<uint32_t> ValuesOf(const GameProperty& properties) {
  std::vector<uint32_t> arrValues;
  for (uint32_t nId = 0; nId < properties.Count(); ++nId)
    arrValues.push_back(properties.GetValue(nId));
  return arrValues;
}

// Indexed by property id, so the 15 at index 3 is PROP_CUE_SPEED. A new engine property needs its
// default here too.
const std::vector<uint32_t> DEFAULTS = {1, 1, 1, 15, 1, 0, 0, 0, 1, 2, 1,
                                        0, 0, 1, 0,  0, 0, 0, 0, 0, 0};

}  // namespace

TEST(GameProperty, EmptyStoreGivesTheDefaultsUnderTheStoredNames) {
  // Position is the id: reordering the engine's table would attach stored values to other
  // settings, and this list would catch it.
  const char* arrNames[NUM_ENGINE_PROPERTIES] = {
      "IsFullSceen",   "IsSounds",      "IsChatPane",    "CueSpeed",        "CtrlScheme",
      "CtrlSpeed",     "Screen3DRes",   "Is3DAntialias", "IsShowPanes",     "CamAfterShot",
      "IsShowHotKeys", "IsLowGraphics", "CounterGames",  "CamFreeModeType", "CamAimModeType",
      "ChatLocked",    "ChatSndMute",   "ChatSmilesOff", "ChatMimimized",   "LastGameID",
      "D3DLowMemory"};
  MemoryStore store;
  GameProperty properties(&store);
  ASSERT_EQ(properties.Count(), uint32_t(NUM_ENGINE_PROPERTIES));
  for (uint32_t nId = 0; nId < NUM_ENGINE_PROPERTIES; ++nId)
    EXPECT_EQ(properties.GetName(nId), arrNames[nId]) << nId;
  EXPECT_EQ(ValuesOf(properties), DEFAULTS);
  EXPECT_EQ(store.WriteCount(), 0);  // building the table writes nothing
}

TEST(GameProperty, LoadTakesOnlyFourByteDwords) {
  MemoryStore store;
  store.SetRaw("CueSpeed", STORE_TYPE_DWORD, Le32(40));
  store.SetRaw("IsSounds", STORE_TYPE_DWORD, Le32(0));
  // From here on, each entry fails one condition of the read (type, size or exact name), so its
  // property must keep the default.
  store.SetRaw("CtrlScheme", STORE_TYPE_STRING, {'3', 0});
  store.SetRaw("CamAfterShot", STORE_TYPE_QWORD, {5, 0, 0, 0, 0, 0, 0, 0});
  store.SetRaw("CtrlSpeed", STORE_TYPE_DWORD, {5, 0, 0, 0, 0, 0, 0, 0});  // right type, 8 bytes
  store.SetRaw("IsShowPanes", STORE_TYPE_BINARY, Le32(0));
  // The right type but only two bytes, so it is rejected for its size.
  store.SetRaw("Screen3DRes", STORE_TYPE_DWORD, {9, 0});
  store.SetRaw("isfullsceen", STORE_TYPE_DWORD, Le32(0));  // not the stored spelling
  GameProperty properties(&store);
  std::vector<uint32_t> arrExpected = DEFAULTS;
  arrExpected[PROP_CUE_SPEED] = 40;
  arrExpected[PROP_SOUNDS] = 0;
  EXPECT_EQ(ValuesOf(properties), arrExpected);
}

TEST(GameProperty, SetValueWritesOneValueOnlyWhenAsked) {
  MemoryStore store;
  GameProperty properties(&store);
  properties.SetValue(7, PROP_SCREEN_3D_RES, false);
  EXPECT_EQ(properties.GetValue(PROP_SCREEN_3D_RES), 7u);
  EXPECT_EQ(store.WriteCount(), 0);

  properties.SetValue(3, PROP_D3D_LOW_MEMORY, true);
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(store.ReadDword("D3DLowMemory"), 3u);

  // This id equals Count(), the first one past the end, so neither the table nor the store may
  // change.
  properties.SetValue(9, NUM_ENGINE_PROPERTIES, true);  // beyond the table
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(properties.GetValue(NUM_ENGINE_PROPERTIES), 0u);
}

TEST(GameProperty, ToggleFlipsTheLowestBit) {
  MemoryStore store;
  GameProperty properties(&store);
  properties.Toggle(PROP_CHAT_LOCKED, true);
  EXPECT_EQ(store.ReadDword("ChatLocked"), 1u);
  properties.Toggle(PROP_CHAT_LOCKED, true);
  EXPECT_EQ(store.ReadDword("ChatLocked"), 0u) << "a set bit is cleared";
  // The other bits stay as they are, both ways.
  for (uint32_t nFrom : {2u, 3u}) {
    // Only bit 0 is flipped: 2 becomes 3, and 3 becomes 2.
    properties.SetValue(nFrom, PROP_CAM_AFTER_SHOT, false);
    properties.Toggle(PROP_CAM_AFTER_SHOT, false);
    EXPECT_EQ(properties.GetValue(PROP_CAM_AFTER_SHOT), nFrom ^ 1u) << nFrom;
  }
  EXPECT_EQ(store.WriteCount(), 2) << "only the toggles asked to write did";
}

TEST(GameProperty, SetValuesSavesAllOnlyWhenSomethingChanged) {
  MemoryStore store;
  GameProperty properties(&store);
  // With nothing to compare, nothing has changed, so no save follows.
  EXPECT_FALSE(properties.SetValues({}));
  EXPECT_FALSE(properties.SetValues(DEFAULTS));
  EXPECT_FALSE(properties.SetValues({1, 1, 1}));  // a prefix equal to the current values
  EXPECT_EQ(store.WriteCount(), 0);

  EXPECT_TRUE(properties.SetValues({0, 1, 0}));
  // A save writes the whole table: two changed values still cost 21 writes.
  EXPECT_EQ(store.WriteCount(), int(NUM_ENGINE_PROPERTIES));
  EXPECT_EQ(store.ReadDword("IsFullSceen"), 0u);
  EXPECT_EQ(store.ReadDword("IsChatPane"), 0u);
  EXPECT_EQ(store.ReadDword("CueSpeed"), 15u);  // untouched values are written too

  // Of the 30 values, the first 21 are used and the other nine ignored.
  std::vector<uint32_t> arrLonger(30, 5);  // assigns only as far as the table reaches
  EXPECT_TRUE(properties.SetValues(arrLonger));
  EXPECT_EQ(ValuesOf(properties), std::vector<uint32_t>(NUM_ENGINE_PROPERTIES, 5));
}

TEST(GameProperty, SaveWritesNothingWhenTheKeyCannotBeCreated) {
  MemoryStore store;
  // Building the table only reads, so it still succeeds; the refusal shows up in Save.
  store.SetWritable(false);
  GameProperty properties(&store);
  EXPECT_FALSE(properties.Save());
  EXPECT_TRUE(store.Values().empty());
}

TEST(GameProperty, ClientPropertiesFollowTheEnginesAndLoadAlike) {
  MemoryStore store;
  // Must be stored before the table is built, since the constructor's Load is what replaces the
  // default 1 with 9.
  store.WriteDword("BlocksLevel", 9);
  GameProperty properties(&store, {{"BlocksLevel", 1}, {"GemsSpeed", 4}});
  ASSERT_EQ(properties.Count(), uint32_t(NUM_ENGINE_PROPERTIES + 2));
  EXPECT_EQ(properties.GetName(NUM_ENGINE_PROPERTIES + 1), "GemsSpeed");
  EXPECT_EQ(properties.GetValue(NUM_ENGINE_PROPERTIES), 9u);
  EXPECT_EQ(properties.GetValue(NUM_ENGINE_PROPERTIES + 1), 4u);
  properties.SetValue(6, NUM_ENGINE_PROPERTIES + 1, true);
  EXPECT_EQ(store.ReadDword("GemsSpeed"), 6u);
}

// The only test that builds the process-wide instance (CTest runs each test alone).
TEST(GameProperty, InstanceTakesItsSetUpOnlyBeforeFirstUse) {
  auto pStore = std::make_unique<MemoryStore>();
  // Written before the move below, which leaves pStore empty.
  pStore->WriteDword("CounterGames", 4);
  ASSERT_TRUE(GameProperty::UseStore(std::move(pStore)));
  ASSERT_TRUE(GameProperty::AddClientProperties({{"ExtraOne", 11}}));

  GameProperty* pProperties = GameProperty::Instance();
  EXPECT_EQ(pProperties, GameProperty::Instance());
  EXPECT_EQ(pProperties->GetValue(PROP_COUNTER_GAMES), 4u);
  // The store has no ExtraOne, so the default 11 stands at the first id after the engine's.
  EXPECT_EQ(pProperties->GetValue(NUM_ENGINE_PROPERTIES), 11u);

  // Both calls are refused now, so the count stays at 22: the engine's 21 and ExtraOne.
  EXPECT_FALSE(GameProperty::UseStore(std::make_unique<MemoryStore>()));
  EXPECT_FALSE(GameProperty::AddClientProperties({{"TooLate", 0}}));
  EXPECT_EQ(pProperties->Count(), uint32_t(NUM_ENGINE_PROPERTIES + 1));
}
