#pragma once

#include <cstdint>

#include "engine/setup/setup_record.h"

class GameProperty;

// Rewrites option bytes 0 to 4 and 8 to 10 of a setup record's options block from the
// settings; bytes 5 to 7 keep the lobby's values. Flags count as set only when the
// setting is exactly 1; the choices keep the low byte of their setting.
void GetStartOptions(uint8_t (&arrOptions)[NUM_OPTIONS]);
void GetStartOptions(uint8_t (&arrOptions)[NUM_OPTIONS], const GameProperty& properties);
