#pragma once

// Go on the 13 x 13 board as a capture race: a placed stone takes the opponent groups it
// leaves without a liberty; suicide and the simple ko are forbidden; more than 20 captured
// stones win at once. A side without a legal placement passes; when neither can place, the
// captured stones decide. The captured stones are the sides' scores in the session.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

class GoRules : public GameRules {
 public:
  GoRules() { Reset(); }

  void Reset() override;
  bool CanSelect(GridGame&, Cell) override { return false; }
  bool IsLegalMove(GridGame& grid, Cell nCell) override;
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int) override { return 1; }
  int GetResult(GridGame& grid, Colour nColour) override;
  std::string GetRulesField(int nId) const override;
  bool SetRulesField(int nId, const std::string& strText) override;
  Cell MustContinueCell() const override { return CELL_NONE; }
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<GoRules>(*this); }
  bool AcceptsPosition(GridGame& grid, std::string& strWhy) override;

  // With a stone of the colour on the empty cell (a test only): the stones of the other
  // colour's groups left without a liberty, in cell index order.
  std::vector<Cell> ListCaptured(const GameBoard& board, Cell nCell, Colour nColour) const;
  // With the stone placed, its own group has no liberty.
  bool IsSuicide(const GameBoard& board, Cell nCell, Colour nColour) const;
  bool IsLegalFor(const GameBoard& board, Cell nCell, Colour nColour) const;
  bool HasLegalMove(const GameBoard& board, Colour nColour) const;
  Cell GetKoCell() const { return m_nKoCell; }

 private:
  Cell m_nKoCell = CELL_NONE;
  // Scratch of the capture test, kept to spare an allocation per test.
  mutable std::vector<uint8_t> m_arrMap;
  mutable std::vector<int> m_arrQueue;  // the flood fill's scratch of cell indices
};
