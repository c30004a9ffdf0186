#pragma once

// Gomoku on the 15 x 15 board: five or more stones in a row win (longer lines too); white
// moves first, and the first mover's second stone must stand at least three cells from its
// first. A full board without a line is a draw.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

class GomokuRules : public GameRules {
 public:
  void Reset() override { m_nCounter = 0; }
  bool CanSelect(GridGame&, Cell) override { return false; }
  bool IsLegalMove(GridGame& grid, Cell nCell) override;
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int) override { return 1; }
  int GetResult(GridGame& grid, Colour nColour) override;
  std::string GetRulesField(int) const override { return ""; }
  bool SetRulesField(int, const std::string& strText) override;
  Cell MustContinueCell() const override { return CELL_NONE; }
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<GomokuRules>(*this); }

  // Five or more stones of the colour in a row, in any of the four line directions.
  static bool FiveInRow(const GameBoard& board, Colour nColour);
  // Is the cell far enough from the mover's first stone for the third placement of a game?
  static bool IsFarFromFirstStone(const GameBoard& board, Cell nCell, Colour nColour);
};
