// Chess positions (rows of letters and digits) come from the peer: a read must never touch
// cells off the board, a refused text must change nothing, and an accepted one must write
// a text that reads back to itself. The rules must then cope with whatever stands on the
// board (no king, pawns on the last row): every move they offer either side, and every
// answer to it, is made and taken back without a trace, the move list agrees with the
// count of the moves made, and the result after a move agrees with the list of replies.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tabulon/chess/chess_game.h"
#include "tabulon/grid/position_round_trip.h"
#include "tabulon/perft/perft.h"

namespace {

uint64_t CountWithPromotions(ChessGame& game, const std::vector<ChessMove>& moves) {
  uint64_t nCount = 0;
  for (const ChessMove& move : moves) {
    const Token* pToken = game.GetBoard().TokenAt(move.nFrom);
    const bool bPromotion = pToken->GetUpperLetter() == 'P' &&
                            game.GetBoard().IsOnFarRow(move.nTo, pToken->GetColour());
    nCount += bPromotion ? 4 : 1;
  }
  return nCount;
}

void CheckSide(ChessGame& game, Colour nColour) {
  ChessRules& rules = game.GetChessRules();
  std::vector<ChessMove> moves;
  rules.GenerateLegalMoves(game, nColour, moves);
  if (rules.SideHasLegalMove(game, nColour) != !moves.empty()) std::abort();
  const std::string strBefore = game.SavePosition();
  if (ChessPerft(game, nColour, 1) != CountWithPromotions(game, moves)) std::abort();
  ChessPerft(game, nColour, 2);
  if (game.SavePosition() != strBefore) std::abort();
  // Seen from the other side: it moved last, and this side's replies decide the result.
  const int nResult = rules.GetResult(game, OtherColour(nColour));
  if (moves.empty() ? nResult == TURN_NEXT : (nResult != TURN_NEXT && nResult != TURN_DRAW))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static ChessGame s_game;
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  if (!CheckPositionRoundTrip(s_game, text)) return 0;
  CheckSide(s_game, COLOUR_WHITE);
  CheckSide(s_game, COLOUR_BLACK);
  return 0;
}
