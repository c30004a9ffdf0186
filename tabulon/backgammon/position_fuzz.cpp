// Backgammon positions come from the peer: a refused text must change nothing, an accepted
// one must write a text that reads back to itself, and every move the rules then offer the
// side to move must be carried out and undone without leaving a trace.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/backgammon/fake_backgammon_host.h"
#include "tabulon/grid/position_round_trip.h"

namespace {

void CheckMovesUndo(BackgammonGame& game, int nColour) {
  for (int nPoint = 1; nPoint <= BG_BAR; ++nPoint) {
    if (!game.PointHasMove(nPoint, nColour)) continue;
    const std::string strBefore = game.SavePosition();
    if (!game.MoveChecker(nPoint, game.DefaultTarget(nPoint, nColour), nColour)) std::abort();
    for (int i = 0; i < NUM_BG_POINTS; ++i) {
      if (game.GetPoint(i)->nWhite < 0 || game.GetPoint(i)->nBlack < 0) std::abort();
    }
    game.UndoMove();
    if (game.SavePosition() != strBefore) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static FakeBackgammonHost s_host;
  static BackgammonGame s_game(s_host);
  s_game.SetHost(&s_host);
  s_host.m_nActiveSide = nSize % 2;
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  if (!CheckPositionRoundTrip(s_game, text)) return 0;
  CheckMovesUndo(s_game, s_host.GetMoverColour());
  s_game.HasAnyMove(COLOUR_WHITE);
  s_game.HasAnyMove(COLOUR_BLACK);
  s_game.ApplyTurnAction("25/20*");
  return 0;
}
