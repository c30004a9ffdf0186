#include <cctype>
#include <cstdlib>
#include <vector>

#include "tabulon/perft/reference_perft.h"

// Checkers as played here, on an 8 x 8 board of letters (row 0 white's home, M/m men,
// T/t towers, '.' empty, play on the cells with x + y even):
//   men step one cell diagonally forward and capture an adjacent opponent piece in any of
//   the four diagonals onto the empty cell behind it;
//   towers slide any distance along a diagonal and capture the first piece met when it is an
//   opponent's, landing on any empty cell behind it, but only on landings from which a
//   further capture is open when there are such (looked for in the three other diagonals);
//   capturing is compulsory, a capture goes on with the same piece while it can capture,
//   and a man that reached its far row is crowned when its turn ends.

void ReadReferenceBoard(const std::string& strPosition, char cDefault, int nCells, char* pBoard) {
  for (int i = 0; i < nCells; ++i) pBoard[i] = '.';
  const std::string strBoard = strPosition.substr(0, strPosition.find(' '));
  bool bWhite = true;
  size_t i = 0;
  while (i < strBoard.size()) {
    const char c = strBoard[i];
    if (c == 'W' || c == 'B' || c == ':' || c == ',') {
      if (c == 'W' || c == 'B') bWhite = c == 'W';
      ++i;
      continue;
    }
    char cLetter = cDefault;
    if (std::isalpha(static_cast<unsigned char>(c))) cLetter = strBoard[i++];
    const int nNumber = std::atoi(strBoard.c_str() + i);
    while (i < strBoard.size() && std::isdigit(static_cast<unsigned char>(strBoard[i]))) ++i;
    const char cUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(cLetter)));
    pBoard[nNumber - 1] =
        bWhite ? cUpper : static_cast<char>(std::tolower(static_cast<unsigned char>(cUpper)));
  }
}

namespace {

struct Capture {
  int nLanding;
  int nTaken;
};

struct Checkers {
  char arrCells[64];

  static bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < 8 && y < 8; }
  char At(int x, int y) const { return arrCells[y * 8 + x]; }
  static bool IsWhite(char c) { return c == 'M' || c == 'T'; }
  static bool IsBlack(char c) { return c == 'm' || c == 't'; }
  static bool IsOpponent(char c, bool bWhite) { return bWhite ? IsBlack(c) : IsWhite(c); }

  // From (x, y) along (dx, dy): the first piece met, or false at the edge.
  bool FirstPiece(int x, int y, int dx, int dy, int& px, int& py) const {
    for (px = x + dx, py = y + dy; OnBoard(px, py); px += dx, py += dy) {
      if (At(px, py) != '.') return true;
    }
    return false;
  }

  bool TowerCanGoOn(int x, int y, int dxBack, int dyBack, bool bWhite) const {
    static const int DX[4] = {1, 1, -1, -1}, DY[4] = {1, -1, -1, 1};
    for (int d = 0; d < 4; ++d) {
      if (DX[d] == dxBack && DY[d] == dyBack) continue;
      int px, py;
      if (FirstPiece(x, y, DX[d], DY[d], px, py) && IsOpponent(At(px, py), bWhite) &&
          OnBoard(px + DX[d], py + DY[d]) && At(px + DX[d], py + DY[d]) == '.') {
        return true;
      }
    }
    return false;
  }

  void Captures(int nCell, std::vector<Capture>& out) const {
    static const int DX[4] = {1, 1, -1, -1}, DY[4] = {1, -1, -1, 1};
    const int x = nCell % 8, y = nCell / 8;
    const char cPiece = arrCells[nCell];
    const bool bWhite = IsWhite(cPiece), bTower = cPiece == 'T' || cPiece == 't';
    for (int d = 0; d < 4; ++d) {
      int px = x + DX[d], py = y + DY[d];
      if (bTower && !FirstPiece(x, y, DX[d], DY[d], px, py)) continue;
      if (!OnBoard(px, py) || !IsOpponent(At(px, py), bWhite)) continue;
      std::vector<int> landings, goingOn;
      for (int lx = px + DX[d], ly = py + DY[d]; OnBoard(lx, ly) && At(lx, ly) == '.';
           lx += DX[d], ly += DY[d]) {
        landings.push_back(ly * 8 + lx);
        if (bTower && TowerCanGoOn(lx, ly, -DX[d], -DY[d], bWhite)) goingOn.push_back(ly * 8 + lx);
        if (!bTower) break;
      }
      for (int l : goingOn.empty() ? landings : goingOn) out.push_back({l, py * 8 + px});
    }
  }

  void Steps(int nCell, std::vector<int>& out) const {
    static const int DX[4] = {1, 1, -1, -1}, DY[4] = {1, -1, -1, 1};
    const int x = nCell % 8, y = nCell / 8;
    const char cPiece = arrCells[nCell];
    const bool bWhite = IsWhite(cPiece), bTower = cPiece == 'T' || cPiece == 't';
    for (int d = 0; d < 4; ++d) {
      if (!bTower && DY[d] != (bWhite ? 1 : -1)) continue;
      for (int sx = x + DX[d], sy = y + DY[d]; OnBoard(sx, sy) && At(sx, sy) == '.';
           sx += DX[d], sy += DY[d]) {
        out.push_back(sy * 8 + sx);
        if (!bTower) break;
      }
    }
  }

  bool IsFarRow(int nCell, bool bWhite) const { return nCell / 8 == (bWhite ? 7 : 0); }

  uint64_t EndTurn(int nCell, bool bCrown, bool bWhite, int nDepth) {
    const char cKept = arrCells[nCell];
    if (bCrown) arrCells[nCell] = bWhite ? 'T' : 't';
    const uint64_t nLeaves = nDepth == 1 ? 1 : Count(!bWhite, nDepth - 1);
    arrCells[nCell] = cKept;
    return nLeaves;
  }

  uint64_t Chain(int nFrom, const Capture& capture, bool bCrown, bool bWhite, int nDepth) {
    const char cPiece = arrCells[nFrom], cTaken = arrCells[capture.nTaken];
    arrCells[nFrom] = '.';
    arrCells[capture.nTaken] = '.';
    arrCells[capture.nLanding] = cPiece;
    const bool bMan = cPiece == 'M' || cPiece == 'm';
    bCrown = bCrown || (bMan && IsFarRow(capture.nLanding, bWhite));
    std::vector<Capture> more;
    Captures(capture.nLanding, more);
    uint64_t nLeaves = 0;
    for (const Capture& next : more)
      nLeaves += Chain(capture.nLanding, next, bCrown, bWhite, nDepth);
    if (more.empty()) nLeaves = EndTurn(capture.nLanding, bCrown, bWhite, nDepth);
    arrCells[capture.nLanding] = '.';
    arrCells[capture.nTaken] = cTaken;
    arrCells[nFrom] = cPiece;
    return nLeaves;
  }

  uint64_t Count(bool bWhite, int nDepth) {
    std::vector<int> own;
    bool bCaptures = false;
    std::vector<Capture> captures;
    for (int i = 0; i < 64; ++i) {
      if (!(bWhite ? IsWhite(arrCells[i]) : IsBlack(arrCells[i]))) continue;
      own.push_back(i);
      captures.clear();
      Captures(i, captures);
      bCaptures = bCaptures || !captures.empty();
    }
    uint64_t nLeaves = 0;
    for (int nFrom : own) {
      if (bCaptures) {
        captures.clear();
        Captures(nFrom, captures);
        for (const Capture& capture : std::vector<Capture>(captures))
          nLeaves += Chain(nFrom, capture, false, bWhite, nDepth);
        continue;
      }
      std::vector<int> steps;
      Steps(nFrom, steps);
      const char cPiece = arrCells[nFrom];
      for (int nTo : steps) {
        arrCells[nFrom] = '.';
        arrCells[nTo] = cPiece;
        const bool bCrown = (cPiece == 'M' || cPiece == 'm') && IsFarRow(nTo, bWhite);
        nLeaves += EndTurn(nTo, bCrown, bWhite, nDepth);
        arrCells[nTo] = '.';
        arrCells[nFrom] = cPiece;
      }
    }
    return nLeaves;
  }
};

}  // namespace

uint64_t ReferenceCheckersPerft(const std::string& strPosition, bool bWhiteToMove, int nDepth) {
  Checkers board;
  ReadReferenceBoard(strPosition, 'M', 64, board.arrCells);
  return nDepth <= 0 ? 1 : board.Count(bWhiteToMove, nDepth);
}
