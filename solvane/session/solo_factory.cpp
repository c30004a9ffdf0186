#include "solvane/cards/freecell_game.h"
#include "solvane/cards/klondike_game.h"
#include "solvane/colorlines/color_lines_game.h"
#include "solvane/mahjong/mahjong_game.h"
#include "solvane/sapper/sapper_game.h"
#include "engine/random/random_mt.h"
#include "solvane/session/game.h"

// The solitaires' card table and the other games join this table as they are built.
SoloPair MakeSoloGame(uint32_t nKind, SoloHost& host) {
  SoloPair pair;
  switch (nKind) {
    case GAME_TYPE_FREECELL: pair.pGame = std::make_unique<FreeCellGame>(host); break;
    case GAME_TYPE_KLONDIKE: pair.pGame = std::make_unique<KlondikeGame>(host); break;
    case GAME_TYPE_SAPPER: pair.pGame = std::make_unique<SapperGame>(host); break;
    case GAME_TYPE_COLOR_LINES: pair.pGame = std::make_unique<ColorLinesGame>(host); break;
    case GAME_TYPE_MAHJONG: pair.pGame = std::make_unique<MahjongGame>(host); break;
    default: break;
  }
  return pair;
}

SoloRandom RandomMtSource() {
  return [] { return RandomMT::Instance()->Next(); };
}
