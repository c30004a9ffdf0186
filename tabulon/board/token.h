#pragma once

// One piece of a grid game. It stands on at most one cell and knows the cells it could
// reach; the rules decide what of that is legal. How it looks (height, turn) is the
// board view's.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/board/board_types.h"

class GameBoard;
struct BoardCell;

class Token {
 public:
  virtual ~Token() = default;
  virtual std::string GetName() const = 0;
  // Appends the indices this piece could reach in the given MoveMode; nothing when it
  // stands on no cell.
  virtual void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const = 0;
  virtual std::string GetVariant() const = 0;
  // True when the mode-0 targets hold the cell.
  virtual bool CanMoveTo(const GameBoard& board, Cell nIndex) const;

  // The factory: the letter chooses the kind and its case the colour (upper case white).
  // Letters other than the twelve pieces make none.
  static std::unique_ptr<Token> Create(char cLetter);

  char GetUpperLetter() const { return m_cUpper; }
  char GetLetter() const { return m_nColour == COLOUR_WHITE ? m_cUpper : m_cLower; }
  Colour GetColour() const { return m_nColour; }
  Colour GetCaptureColour() const { return OtherColour(m_nColour); }
  BoardCell* GetCell() const { return m_pCell; }
  Cell GetCellIndex() const;
  // Takes the token off its cell (the cell's link too).
  void TakeOff();
  int GetId() const { return m_nId; }

 protected:
  Token(char cUpper, Colour nColour);

 private:
  friend struct BoardCell;

  char m_cUpper;
  char m_cLower;
  Colour m_nColour;
  BoardCell* m_pCell = nullptr;
  int m_nId;
};
