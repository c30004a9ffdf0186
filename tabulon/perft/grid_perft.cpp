#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tabulon/board/board_game_host.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/perft/perft.h"

// The count for the grid games other than chess, made only of the rules' operations: what
// the player may pick up (CanSelect), where to (IsLegalMove), what that changes
// (BuildMoveChanges), whether the turn goes on (MoveEffects). Every step is taken back from
// a snapshot of the tokens' cells, the rules' fields and the scores; tokens the rules take
// off the board stay in the game's list meanwhile.
//
// Sections: CountHost and Snapshot; GridCounter: carrying out changes and effects, a turn's
// end (FinishTurn, NextPly), checkers steps and chains (AfterStep, CountChainSteps), halma
// turns (CountHalmaTurns), moves and placements (CountMoves, CountPlacements); GridPerft.

namespace {

// The side to move, the placing games' scores and the ply count, as the count sets them.
class CountHost : public BoardGameHost {
 public:
  int GetMoverColour() const override { return m_nColour; }
  bool TryStopLeadTimer() override { return true; }
  void OnTurnEnd(int, int) override {}
  void OpenWindowById(int) override {}
  TokenMotions* GetMotions() override { return nullptr; }
  void UpdateSelectionMark() override {}
  int GetScore(int nColour) const override { return m_arrScores[nColour == COLOUR_WHITE ? 0 : 1]; }
  void SetScore(int nColour, int nScore) override {
    m_arrScores[nColour == COLOUR_WHITE ? 0 : 1] = nScore;
  }
  int GetPlyCount() const override { return m_nPlyCount; }

  int m_nColour = COLOUR_WHITE;
  int m_arrScores[2] = {0, 0};
  int m_nPlyCount = 0;
};

class Snapshot {
 public:
  Snapshot(GridGame& game, CountHost& host)
      : m_game(game),
        m_host(host),
        m_nTokens(game.GetTokens().size()),
        m_nCounter(game.GetRules().GetCounter()),
        m_strField1(game.GetRules().GetRulesField(1)),
        m_strField2(game.GetRules().GetRulesField(2)),
        m_saved(host) {
    for (const auto& pToken : game.GetTokens()) m_arrCells.push_back(pToken->GetCellIndex());
  }

  // Tokens made since are dropped; every other token goes back to its cell.
  ~Snapshot() {
    TokenList& tokens = m_game.GetTokens();
    for (auto& pToken : tokens) pToken->TakeOff();
    tokens.resize(m_nTokens);
    for (size_t i = 0; i < m_nTokens; ++i) {
      if (m_arrCells[i] >= 0)
        m_game.GetBoard().CellAtIndex(m_arrCells[i]).SetToken(tokens[i].get());
    }
    GameRules& rules = m_game.GetRules();
    rules.SetCounter(m_nCounter);
    rules.SetRulesField(1, m_strField1.empty() ? "-" : m_strField1);
    rules.SetRulesField(2, m_strField2.empty() ? "-" : m_strField2);
    m_host.m_arrScores[0] = m_saved.m_arrScores[0];
    m_host.m_arrScores[1] = m_saved.m_arrScores[1];
    m_host.m_nPlyCount = m_saved.m_nPlyCount;
    m_host.m_nColour = m_saved.m_nColour;
  }

 private:
  GridGame& m_game;
  CountHost& m_host;
  size_t m_nTokens;
  std::vector<Cell> m_arrCells;
  int m_nCounter;
  std::string m_strField1, m_strField2;
  CountHost m_saved;
};

class GridCounter {
 public:
  GridCounter(GridGame& game, CountHost& host)
      : m_game(game), m_board(game.GetBoard()), m_host(host) {}

  uint64_t Count(Colour nColour, int nDepth);

 private:
  bool IsPlacing() const {
    const int nKind = m_game.GetKind();
    return nKind == GAME_TYPE_GO || nKind == GAME_TYPE_REVERSI || nKind == GAME_TYPE_GOMOKU;
  }
  uint64_t CountPlacements(Colour nColour, int nDepth);
  uint64_t CountMoves(Colour nColour, int nDepth);
  uint64_t CountChainSteps(Cell nFrom, Colour nColour, int nDepth);
  uint64_t CountHalmaTurns(Cell nFrom, Colour nColour, int nDepth);
  std::vector<Cell> LegalTargets(Cell nFrom, bool bChainMark);
  uint64_t AfterStep(Cell nFrom, Cell nTo, Colour nColour, int nDepth);
  uint64_t FinishTurn(Colour nColour, int nChoice, int nDepth);
  uint64_t NextPly(Colour nColour, const std::vector<TurnEffect>& effects, int nDepth);
  void CarryOut(const MoveChange& change);
  void Replace(Cell nCell, char cLetter);

  GridGame& m_game;
  GameBoard& m_board;
  CountHost& m_host;
};

void GridCounter::Replace(Cell nCell, char cLetter) {
  m_board.TokenAt(nCell)->TakeOff();
  m_game.GetTokens().push_back(Token::Create(cLetter));
  m_board.CellAtIndex(nCell).SetToken(m_game.GetTokens().back().get());
}

void GridCounter::CarryOut(const MoveChange& change) {
  switch (change.nKind) {
    case CHANGE_MOVE:
      m_board.CellAtIndex(change.nCellB).SetToken(m_board.TokenAt(change.nCellA));
      break;
    case CHANGE_REMOVE:
      m_board.TokenAt(change.nCellA)->TakeOff();
      break;
    case CHANGE_CREATE:
      m_game.GetTokens().push_back(Token::Create(change.cLetter));
      m_board.CellAtIndex(change.nCellB).SetToken(m_game.GetTokens().back().get());
      break;
    case CHANGE_REPLACE:
      Replace(change.nCellB, change.cLetter);
      break;
  }
}

uint64_t GridCounter::FinishTurn(Colour nColour, int nChoice, int nDepth) {
  std::vector<TurnEffect> effects;
  m_game.GetRules().MoveEffects(m_game, effects, nColour, nChoice);
  return NextPly(nColour, effects, nDepth);
}

// The turn is complete: its effects (a crowning) are carried out and the other side moves.
uint64_t GridCounter::NextPly(Colour nColour, const std::vector<TurnEffect>& effects, int nDepth) {
  for (const TurnEffect& effect : effects) {
    if (effect.cLetter != 0 && m_board.IsValidIndex(effect.nCell) &&
        m_board.TokenAt(effect.nCell)) {
      Replace(effect.nCell, effect.cLetter);
    }
  }
  ++m_host.m_nPlyCount;
  return nDepth == 1 ? 1 : Count(OtherColour(nColour), nDepth - 1);
}

// The piece's own targets are the candidates (a legal move is always one of them); the
// rules decide which are legal.
std::vector<Cell> GridCounter::LegalTargets(Cell nFrom, bool bChainMark) {
  m_board.Select(nFrom);
  if (bChainMark) m_board.CellAtIndex(nFrom).AddState(CELL_CHAIN);
  std::vector<Cell> candidates, targets;
  m_board.TokenAt(nFrom)->GenerateMoves(m_board, candidates, MOVES_NOW);
  for (Cell i : candidates) {
    if (m_game.GetRules().IsLegalMove(m_game, i)) targets.push_back(i);
  }
  m_board.ClearSelection();
  return targets;
}

// One capture of a checkers chain (or a plain move): the turn goes on while MoveEffects says.
uint64_t GridCounter::AfterStep(Cell nFrom, Cell nTo, Colour nColour, int nDepth) {
  Snapshot snapshot(m_game, m_host);
  std::vector<MoveChange> changes;
  m_board.Select(nFrom);
  m_game.GetRules().BuildMoveChanges(m_game, nTo, changes);
  m_board.ClearSelection();
  for (const MoveChange& change : changes) CarryOut(change);
  std::vector<TurnEffect> effects;
  if (m_game.GetRules().MoveEffects(m_game, effects, nColour, 0) == 0) {
    return CountChainSteps(m_game.GetRules().MustContinueCell(), nColour, nDepth);
  }
  return NextPly(nColour, effects, nDepth);
}

uint64_t GridCounter::CountChainSteps(Cell nFrom, Colour nColour, int nDepth) {
  uint64_t nLeaves = 0;
  for (Cell nTo : LegalTargets(nFrom, false)) nLeaves += AfterStep(nFrom, nTo, nColour, nDepth);
  return nLeaves;
}

// A halma turn ends on a step's cell or on any cell its keg reaches by jumps, the cell it
// came from included; each such cell is one move however it was reached. The jumps are
// found with the keg standing on each reached cell in turn, its cell marked as a chain's.
uint64_t GridCounter::CountHalmaTurns(Cell nFrom, Colour nColour, int nDepth) {
  const int n = m_board.GetSize();
  const Cell nChain = m_game.GetRules().MustContinueCell();
  std::vector<Cell> ends = nChain >= 0 ? std::vector<Cell>{nFrom} : LegalTargets(nFrom, false);
  std::erase_if(ends, [&](int i) {
    return std::abs(i % n - nFrom % n) > 1 || std::abs(i / n - nFrom / n) > 1;
  });
  Token* pKeg = m_board.TokenAt(nFrom);
  {
    std::unique_ptr<Snapshot> pChainKept(nChain >= 0 ? new Snapshot(m_game, m_host) : nullptr);
    std::vector<bool> reached(m_board.CellCount());
    std::vector<Cell> queue{nFrom};
    for (size_t k = 0; k < queue.size(); ++k) {
      m_board.CellAtIndex(queue[k]).SetToken(pKeg);
      if (nChain >= 0) m_game.GetRules().SetRulesField(1, std::to_string(queue[k] + 1));
      for (Cell nTo : LegalTargets(queue[k], true)) {
        if (reached[nTo]) continue;
        reached[nTo] = true;
        queue.push_back(nTo);
        if (nTo != nFrom || nChain < 0) ends.push_back(nTo);
      }
    }
    m_board.CellAtIndex(nFrom).SetToken(pKeg);
  }
  if (nDepth == 1) return ends.size();
  uint64_t nLeaves = 0;
  for (Cell nTo : ends) {
    Snapshot snapshot(m_game, m_host);
    m_board.CellAtIndex(nTo).SetToken(pKeg);
    nLeaves += FinishTurn(nColour, 1, nDepth);
  }
  return nLeaves;
}

uint64_t GridCounter::CountMoves(Colour nColour, int nDepth) {
  const Cell nChain = m_game.GetRules().MustContinueCell();
  const bool bHalma = m_game.GetKind() == GAME_TYPE_HALMA;
  if (nChain >= 0)
    return bHalma ? CountHalmaTurns(nChain, nColour, nDepth)
                  : CountChainSteps(nChain, nColour, nDepth);
  uint64_t nLeaves = 0;
  for (Cell nFrom = CELL_FIRST; nFrom < m_board.CellCount(); ++nFrom) {
    if (!m_game.GetRules().CanSelect(m_game, nFrom)) continue;
    if (bHalma) {
      nLeaves += CountHalmaTurns(nFrom, nColour, nDepth);
      continue;
    }
    for (Cell nTo : LegalTargets(nFrom, false)) nLeaves += AfterStep(nFrom, nTo, nColour, nDepth);
  }
  return nLeaves;
}

// A side without a placement passes while the other can place.
uint64_t GridCounter::CountPlacements(Colour nColour, int nDepth) {
  std::vector<Cell> cells;
  for (Cell i = CELL_FIRST; i < m_board.CellCount(); ++i) {
    if (m_game.GetRules().IsLegalMove(m_game, i)) cells.push_back(i);
  }
  if (cells.empty()) {
    m_host.m_nColour = OtherColour(nColour);
    bool bOtherCan = false;
    for (Cell i = CELL_FIRST; i < m_board.CellCount() && !bOtherCan; ++i)
      bOtherCan = m_game.GetRules().IsLegalMove(m_game, i);
    if (!bOtherCan) return 0;
    return nDepth == 1 ? 1 : Count(OtherColour(nColour), nDepth - 1);
  }
  if (nDepth == 1) return cells.size();
  uint64_t nLeaves = 0;
  for (Cell nCell : cells) {
    Snapshot snapshot(m_game, m_host);
    std::vector<MoveChange> changes;
    m_game.GetRules().BuildMoveChanges(m_game, nCell, changes);
    for (const MoveChange& change : changes) CarryOut(change);
    nLeaves += FinishTurn(nColour, 0, nDepth);
  }
  return nLeaves;
}

uint64_t GridCounter::Count(Colour nColour, int nDepth) {
  m_host.m_nColour = nColour;
  return IsPlacing() ? CountPlacements(nColour, nDepth) : CountMoves(nColour, nDepth);
}

int CountPieces(const GridGame& game) {
  int nCount = 0;
  for (const auto& pToken : game.GetTokens()) nCount += pToken->GetCell() != nullptr;
  return nCount;
}

}  // namespace

uint64_t GridPerft(GridGame& game, Colour nMoverColour, int nDepth) {
  if (nDepth <= 0) return 1;
  CountHost host;
  // Gomoku's third-stone rule reads the ply count, which its stones on the board are.
  host.m_nPlyCount = CountPieces(game);
  BoardGameHost* pOldHost = game.GetHost();
  game.SetHost(&host);
  game.GetBoard().ClearSelection();
  const uint64_t nLeaves = GridCounter(game, host).Count(nMoverColour, nDepth);
  game.SetHost(pOldHost);
  return nLeaves;
}
