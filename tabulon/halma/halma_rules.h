#pragma once

// Halma on the 10 x 10 board: fifteen kegs a side bring themselves from their corner into
// the opposite one, stepping to a neighbour cell or jumping over any piece; a jump may go on
// as a chain, which the player ends by clicking the keg. The goal test runs after the
// second player's move only, so both sides have moved as often when a game is decided. A
// side left without a move loses.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

class HalmaRules : public GameRules {
 public:
  HalmaRules() { Reset(); }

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
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<HalmaRules>(*this); }
  bool AcceptsPosition(GridGame& grid, std::string& strWhy) override;

  // Every keg of the colour on the board stands within 4 steps (|dx| + |dy|) of the far corner.
  static bool IsHome(const GridGame& grid, Colour nColour);
  static bool SideHasMove(const GridGame& grid, Colour nColour);

 private:
  Cell m_nChainCell = CELL_NONE;
  std::vector<Cell> m_arrTargets;  // scratch of IsLegalMove
};
