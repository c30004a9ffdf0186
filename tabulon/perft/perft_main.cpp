// tabulon_perft KIND "POSITION" DEPTH [w|b]
// Prints the number of leaf positions of the move tree, e.g.
//   tabulon_perft 5 "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -" 4   ->  197281
//   tabulon_perft 12 "W28,37:B29,36 0 - -" 8 b                                 ->  390216
// A position the game refuses, a depth out of range or a kind without a count is named on
// stderr and ends the tool with exit code 1.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "tabulon/board/board_types.h"
#include "tabulon/perft/perft.h"

namespace {

bool ReadInt(const char* psz, int& nValue) {
  const char* pEnd = psz + std::strlen(psz);
  auto [p, ec] = std::from_chars(psz, pEnd, nValue);
  return ec == std::errc() && p == pEnd && p != psz;
}

int Usage() {
  std::fprintf(stderr,
               "usage: tabulon_perft KIND POSITION DEPTH [w|b]\n"
               "  KIND      game kind: 5 chess, 7 checkers, 9 halma, 11 go, 12 reversi, 15 gomoku\n"
               "  POSITION  position string in the game's own format, quoted\n"
               "  DEPTH     plies to count, 0 to 64\n"
               "  w|b       side to move, white by default\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  PerftRequest request;
  if (argc < 4 || argc > 5 || !ReadInt(argv[1], request.nKind) || !ReadInt(argv[3], request.nDepth))
    return Usage();
  request.strPosition = argv[2];
  if (argc == 5) {
    const std::string strSide = argv[4];
    if (strSide != "w" && strSide != "b") return Usage();
    request.nMoverColour = strSide == "w" ? COLOUR_WHITE : COLOUR_BLACK;
  }
  uint64_t nLeaves = 0;
  std::string strError;
  if (!RunPerft(request, nLeaves, strError)) {
    std::fprintf(stderr, "tabulon_perft: %s\n", strError.c_str());
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(nLeaves));
  return 0;
}
