/*
 * Turns a game kind into a new game object and supplies the random source a session can draw from.
 * The games keep the host by reference through SoloGame, so the host must outlive them.
 */
#include "engine/random/random_mt.h"
#include "solvane/cards/fourteen_game.h"
#include "solvane/cards/freecell_game.h"
#include "solvane/cards/get_eleven_game.h"
#include "solvane/cards/klondike_game.h"
#include "solvane/cards/spider_game.h"
#include "solvane/cards/triple_peaks_game.h"
#include "solvane/colorlines/color_lines_game.h"
#include "solvane/mahjong/mahjong_game.h"
#include "solvane/sapper/sapper_game.h"
#include "solvane/session/game.h"

// The solitaires' card table and the other games join this table as they are built.
SoloPair MakeSoloGame(uint32_t nKind, SoloHost& host) {
  // Just the game half is filled in here; a caller that wants a view sets pRenderer itself.
  SoloPair pair;
  switch (nKind) {
    case GAME_TYPE_FREECELL:
      pair.pGame = std::make_unique<FreeCellGame>(host);
      break;
    case GAME_TYPE_KLONDIKE:
      pair.pGame = std::make_unique<KlondikeGame>(host);
      break;
    case GAME_TYPE_SAPPER:
      pair.pGame = std::make_unique<SapperGame>(host);
      break;
    case GAME_TYPE_COLOR_LINES:
      pair.pGame = std::make_unique<ColorLinesGame>(host);
      break;
    case GAME_TYPE_MAHJONG:
      pair.pGame = std::make_unique<MahjongGame>(host);
      break;
    case GAME_TYPE_SPIDER:
      pair.pGame = std::make_unique<SpiderGame>(host);
      break;
    case GAME_TYPE_TRIPLE_PEAKS:
      pair.pGame = std::make_unique<TriplePeaksGame>(host);
      break;
    case GAME_TYPE_FOURTEEN:
      pair.pGame = std::make_unique<FourteenGame>(host);
      break;
    case GAME_TYPE_GET_ELEVEN:
      pair.pGame = std::make_unique<GetElevenGame>(host);
      break;
    // A kind without a case, such as 21 or 22, yields a pair whose pGame is null, so callers must
    // test it before use.
    default:
      break;
  }
  return pair;
}

// The lambda holds no state and looks up the shared generator at each draw, so all sources made
// here advance one sequence.
SoloRandom RandomMtSource() {
  return [] { return RandomMT::Instance()->Next(); };
}
