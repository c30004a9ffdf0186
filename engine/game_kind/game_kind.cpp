/*
 * Finds a kind's row by linear search and returns a copy, the first match winning.
 */
#include "engine/game_kind/game_kind.h"

GameKindMeaning FindGameKind(const GameKindTable& table, uint32_t nKind) {
  for (const GameKindMeaning& row : table)
    if (row.nKind == nKind) return row;
  GameKindMeaning unknown;
  unknown.nKind = nKind;
  return unknown;
}
