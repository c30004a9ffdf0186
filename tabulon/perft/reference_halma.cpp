#include <vector>

#include "tabulon/perft/reference_perft.h"

// Halma as played here, on a 10 x 10 board of letters (H white, h black, '.' empty): a keg
// steps to any of its eight neighbour cells when empty, or jumps over an occupied neighbour
// cell (either colour) onto the empty cell behind it and may jump on from there; a turn
// ends on a step's cell or on any cell reached by jumps, the starting cell included, each
// counted once.

namespace {

struct Halma {
  char arrCells[100];

  static bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < 10 && y < 10; }

  std::vector<int> Ends(int nFrom) {
    static const int DX[8] = {0, 1, 1, 1, 0, -1, -1, -1}, DY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    std::vector<int> ends;
    const char cKeg = arrCells[nFrom];
    arrCells[nFrom] = '.';  // the keg is in the air while it jumps
    for (int d = 0; d < 8; ++d) {
      const int x = nFrom % 10 + DX[d], y = nFrom / 10 + DY[d];
      if (OnBoard(x, y) && arrCells[y * 10 + x] == '.') ends.push_back(y * 10 + x);
    }
    bool arrReached[100] = {};
    std::vector<int> queue{nFrom};
    for (size_t k = 0; k < queue.size(); ++k) {
      for (int d = 0; d < 8; ++d) {
        const int ox = queue[k] % 10 + DX[d], oy = queue[k] / 10 + DY[d];
        const int lx = ox + DX[d], ly = oy + DY[d];
        if (!OnBoard(lx, ly) || arrCells[oy * 10 + ox] == '.' || arrCells[ly * 10 + lx] != '.')
          continue;
        if (arrReached[ly * 10 + lx]) continue;
        arrReached[ly * 10 + lx] = true;
        queue.push_back(ly * 10 + lx);
        ends.push_back(ly * 10 + lx);
      }
    }
    arrCells[nFrom] = cKeg;
    return ends;
  }

  uint64_t Count(bool bWhite, int nDepth) {
    uint64_t nLeaves = 0;
    for (int nFrom = 0; nFrom < 100; ++nFrom) {
      if (arrCells[nFrom] != (bWhite ? 'H' : 'h')) continue;
      for (int nTo : Ends(nFrom)) {
        arrCells[nFrom] = '.';
        arrCells[nTo] = bWhite ? 'H' : 'h';
        nLeaves += nDepth == 1 ? 1 : Count(!bWhite, nDepth - 1);
        arrCells[nTo] = '.';
        arrCells[nFrom] = bWhite ? 'H' : 'h';
      }
    }
    return nLeaves;
  }
};

}  // namespace

uint64_t ReferenceHalmaPerft(const std::string& strPosition, bool bWhiteToMove, int nDepth) {
  Halma board;
  ReadReferenceBoard(strPosition, 'H', 100, board.arrCells);
  return nDepth <= 0 ? 1 : board.Count(bWhiteToMove, nDepth);
}
