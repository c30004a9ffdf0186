/*
 * Turns stored settings into the one-byte options of a setup record; the overload without a
 * GameProperty uses the shared instance.
 */
#include "engine/setup/start_options.h"

#include "engine/settings/game_property.h"

void GetStartOptions(uint8_t (&arrOptions)[NUM_OPTIONS]) {
  GetStartOptions(arrOptions, *GameProperty::Instance());
}

void GetStartOptions(uint8_t (&arrOptions)[NUM_OPTIONS], const GameProperty& properties) {
  // Higher bits are dropped, so 0x100 becomes 0.
  auto lowByte = [&](uint32_t nId) {
    return static_cast<uint8_t>(properties.GetValue(nId) & 0xFFu);
  };
  // Compares the whole 32-bit value: 0x101 counts as off, although its low byte is 1.
  auto isOne = [&](uint32_t nId) { return static_cast<uint8_t>(properties.GetValue(nId) == 1u); };
  arrOptions[OPT_CTRL_SCHEME] = lowByte(PROP_CTRL_SCHEME);
  arrOptions[OPT_CTRL_SPEED] = lowByte(PROP_CTRL_SPEED);
  arrOptions[OPT_SCREEN_3D_RES] = lowByte(PROP_SCREEN_3D_RES);
  arrOptions[OPT_3D_ANTIALIAS] = isOne(PROP_3D_ANTIALIAS);
  arrOptions[OPT_SHOW_PANES] = isOne(PROP_SHOW_PANES);
  arrOptions[OPT_CAM_AFTER_SHOT] = lowByte(PROP_CAM_AFTER_SHOT);
  arrOptions[OPT_SHOW_HOT_KEYS] = isOne(PROP_SHOW_HOT_KEYS);
  arrOptions[OPT_LOW_GRAPHICS] = isOne(PROP_LOW_GRAPHICS);
}
