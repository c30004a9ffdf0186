#pragma once

// Reversi on the 8 x 8 board: a disc placed so that it brackets lines of the other colour
// turns them; a side without such a placement passes; when neither side can place, the
// disc counts decide. Each side's disc count is its score in the session.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

class ReversiRules : public GameRules {
 public:
  void Reset() override { m_nCounter = 0; }
  bool CanSelect(GridGame&, int) override { return false; }
  bool IsLegalMove(GridGame& grid, int nCell) override;
  void BuildMoveChanges(GridGame& grid, int nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, int nColour,
                  int nChoice) override;
  int GetResult(GridGame& grid, int nColour) override;
  std::string GetRulesField(int) const override { return ""; }
  bool SetRulesField(int, const std::string& strText) override;
  int MustContinueCell() const override { return -1; }
  std::unique_ptr<GameRules> Clone() const override {
    return std::make_unique<ReversiRules>(*this);
  }

  static bool IsLegalFor(const GameBoard& board, int nCell, int nColour);
  static bool HasLegalMove(const GameBoard& board, int nColour);
  static int CountDiscs(const GridGame& grid, int nColour);
};
