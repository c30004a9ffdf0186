/*
 * Runs GetStartOptions on settings held in memory and compares the complete options block. Each
 * case lists only the settings it stores; the others come from GameProperty's defaults.
 */
#include "engine/setup/start_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"

namespace {

// An array cannot be returned by value, so it travels in a struct.
struct Options {
  uint8_t arr[NUM_OPTIONS];
};

Options StartOptionsFrom(const std::vector<NamedValue>& arrStored) {
  MemoryStore store;
  // The store is filled before GameProperty is built on it, so the values are there whenever it
  // loads them.
  store.WriteDwords(arrStored);
  GameProperty properties(&store);
  SetupRecord record;
  // The record's own defaults here are 1, 1, 1, so 7, 8, 9 also reveal a reset to those.
  record.arrOptions[OPT_LOBBY_FLAG_5] = 7;  // the lobby's bytes 5 to 7 stay
  record.arrOptions[OPT_LOBBY_FLAG_6] = 8;
  record.arrOptions[OPT_LOBBY_FLAG_7] = 9;
  GetStartOptions(record.arrOptions, properties);
  Options options;
  std::copy(std::begin(record.arrOptions), std::end(record.arrOptions), options.arr);
  return options;
}

}  // namespace

TEST(StartOptions, FollowTheSettings) {
  struct Case {
    const char* szWhat;
    std::vector<NamedValue> arrStored;
    std::vector<uint8_t> arrExpected;
  };
  // In the defaults case byte 0 is expected to be 1 while a fresh record holds 0, which proves
  // that the setting was copied over the record's value.
  const Case arrCases[] = {
      {"defaults", {}, {1, 0, 0, 0, 1, 7, 8, 9, 2, 1, 0}},
      {"every option set",
       {{"CtrlScheme", 3},
        {"CtrlSpeed", 4},
        {"Screen3DRes", 5},
        {"Is3DAntialias", 1},
        {"IsShowPanes", 1},
        {"CamAfterShot", 6},
        {"IsShowHotKeys", 1},
        {"IsLowGraphics", 1}},
       {3, 4, 5, 1, 1, 7, 8, 9, 6, 1, 1}},
      {"flags count only when exactly 1",
       {{"Is3DAntialias", 2}, {"IsShowPanes", 0x101}, {"IsShowHotKeys", 0}, {"IsLowGraphics", 3}},
       {1, 0, 0, 0, 0, 7, 8, 9, 2, 0, 0}},
      {"choices keep their low byte",
       {{"CtrlScheme", 0x1FF},
        {"CtrlSpeed", 0x100},
        {"Screen3DRes", 0x12345678},
        {"CamAfterShot", 0xFFFFFF02}},
       {0xFF, 0, 0x78, 0, 1, 7, 8, 9, 2, 1, 0}},
  };
  for (const Case& c : arrCases) {
    Options options = StartOptionsFrom(c.arrStored);
    EXPECT_EQ(std::vector<uint8_t>(options.arr, options.arr + NUM_OPTIONS), c.arrExpected)
        << c.szWhat;
  }
}
