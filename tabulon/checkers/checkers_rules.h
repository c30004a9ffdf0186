#pragma once

// Checkers on the dark cells of the 8 x 8 board: men step forward and capture both ways,
// towers fly along the diagonals; capturing is compulsory, a capture that can go on is a
// chain with the same piece, and a man that reached its far row is crowned where its move
// or chain ends. A side without a move loses; 31 half-moves without a capture draw.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

class CheckersRules : public GameRules {
 public:
  CheckersRules() { Reset(); }

  void Reset() override;
  bool CanSelect(GridGame& grid, Cell nCell) override;
  bool IsLegalMove(GridGame& grid, Cell nCell) override;
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                  int nChoice) override;
  int GetResult(GridGame& grid, Colour nColour) override;
  std::string GetRulesField(int nId) const override;
  bool SetRulesField(int nId, const std::string& strText) override;
  Cell MustContinueCell() const override { return m_nChainCell; }
  std::unique_ptr<GameRules> Clone() const override {
    return std::make_unique<CheckersRules>(*this);
  }
  bool AcceptsPosition(GridGame& grid, std::string& strWhy) override;

  // Has some piece of the colour a capture (mode 2), or any move at all (mode 0)?
  static bool SideHasCapture(const GridGame& grid, Colour nColour);
  static bool SideHasMove(const GridGame& grid, Colour nColour);
  Cell GetPromotionCell() const { return m_nPromotionCell; }

 private:
  static bool SideHasTargets(const GridGame& grid, Colour nColour, int nMode);
  static Cell FirstPieceBetween(const GameBoard& board, Cell nFrom, Cell nTo);

  Cell m_nChainCell = CELL_NONE;
  Cell m_nPromotionCell = CELL_NONE;
  std::vector<Cell> m_arrTargets;  // scratch of IsLegalMove
};
