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
  bool CanSelect(GridGame&, Cell) override { return false; }
  bool IsLegalMove(GridGame& grid, Cell nCell) override;
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                  int nChoice) override;
  int GetResult(GridGame& grid, Colour nColour) override;
  std::string GetRulesField(int) const override { return ""; }
  bool SetRulesField(int, const std::string& strText) override;
  Cell MustContinueCell() const override { return CELL_NONE; }
  std::unique_ptr<GameRules> Clone() const override {
    return std::make_unique<ReversiRules>(*this);
  }

  static bool IsLegalFor(const GameBoard& board, Cell nCell, Colour nColour);
  static bool HasLegalMove(const GameBoard& board, Colour nColour);
  static int CountDiscs(const GridGame& grid, Colour nColour);
};
