/*
 * A grid game that plays by GoRules and exposes them typed.
 */
#pragma once

#include "tabulon/go/go_rules.h"
#include "tabulon/grid/grid_game.h"

class GoGame : public GridGame {
 public:
  GoGame();
  /* The constructor installs a GoRules, so the downcast holds. */
  GoRules& GetGoRules() { return static_cast<GoRules&>(GetRules()); }
};
