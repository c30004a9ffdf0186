#pragma once

// The rules object of one grid game: it decides and describes, the grid game carries out.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/board/board_types.h"

class GridGame;

class GameRules {
 public:
  virtual ~GameRules() = default;
  // Counter 0 and the game's own fields to their start values.
  virtual void Reset() = 0;
  // May the mover select the piece on this cell?
  virtual bool CanSelect(GridGame& grid, Cell nCell) = 0;
  // Is the move of the selected piece to this cell, or a placement on it, legal?
  virtual bool IsLegalMove(GridGame& grid, Cell nCell) = 0;
  // The changes of that move in the order they are carried out; updates the own fields.
  virtual void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) = 0;
  // 1 when the turn is complete, 0 when the same side goes on.
  virtual int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                          int nChoice) = 0;
  // The TurnResult after a complete move of the side of nColour.
  virtual int GetResult(GridGame& grid, Colour nColour) = 0;
  // Position-string field 3 (id 1) or 4 (id 2); empty when the field has no value.
  virtual std::string GetRulesField(int nId) const = 0;
  // "-" or empty means no value. False (and nothing changed) when the text names a cell
  // off the board or is not a number where one is needed.
  virtual bool SetRulesField(int nId, const std::string& strText) = 0;
  virtual Cell MustContinueCell() const = 0;
  // A copy with the same fields: a position from the peer is tried on a scratch game first.
  virtual std::unique_ptr<GameRules> Clone() const = 0;
  // Is what the grid holds (pieces, counter and fields, the host's mover) a position of
  // this game? Asked of the scratch game before a read position is taken; strWhy gets the
  // reason of a refusal.
  virtual bool AcceptsPosition(GridGame&, std::string& /*strWhy*/) { return true; }

  int GetCounter() const { return m_nCounter; }
  void SetCounter(int nCounter) { m_nCounter = nCounter; }

 protected:
  int m_nCounter = 0;
};
