// Chess positions (rows of letters and digits) come from the peer: a read must never touch
// cells off the board, a refused text must change nothing, and an accepted one must write
// a text that reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tabulon/chess/chess_game.h"
#include "tabulon/grid/position_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static ChessGame s_game;
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  if (!CheckPositionRoundTrip(s_game, text)) return 0;
  // The rules must cope with whatever stands on the board: no king, pawns on the last row.
  std::vector<ChessMove> moves;
  s_game.GetChessRules().GenerateLegalMoves(s_game, COLOUR_WHITE, moves);
  s_game.GetRules().GetResult(s_game, COLOUR_BLACK);
  return 0;
}
