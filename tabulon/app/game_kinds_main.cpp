// Prints Tabulon's table of game kinds, one kind a line: "<kind> <game folder> <game
// library>". End-to-end tests read their list of kinds from it.
#include <cstdio>

#include "tabulon/app/game_kinds.h"

int main() {
  for (const GameKindMeaning& row : TabulonGameKinds())
    std::printf("%u %s %s\n", row.nKind, row.szFolder, row.szFile);
  return 0;
}
