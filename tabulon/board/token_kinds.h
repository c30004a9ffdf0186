/*
 * Ties each piece to its letter, its name and variant strings, and its move generator. The rules
 * tell kinds apart by the upper-case letter handed to Token: the chess legality code looks for
 * 'K', 'P' and 'R', the checkers rules for 'M'. GenerateMoves adds target cells to the caller's
 * list and receives only the board and a mode, so moves that hang on other state are added by the
 * rules class. Placed pieces share a base whose generator adds nothing.
 */
#pragma once

// The twelve kinds of pieces. Chess pieces other than the pawn ignore the mode.

#include "tabulon/board/token.h"

// ChessRules adds the en-passant target itself, from the passed-over cell it keeps in
// m_nEnPassant.
class Pawn : public Token {
 public:
  explicit Pawn(Colour nColour) : Token('P', nColour) {}
  std::string GetName() const override { return "Pawn"; }
  std::string GetVariant() const override { return "1"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

// Castling depends on rights kept by ChessRules, so AddLegalTargets asks CanCastle and adds those
// targets to the king's own.
class King : public Token {
 public:
  explicit King(Colour nColour) : Token('K', nColour) {}
  std::string GetName() const override { return "King"; }
  std::string GetVariant() const override { return "4"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

class Queen : public Token {
 public:
  explicit Queen(Colour nColour) : Token('Q', nColour) {}
  std::string GetName() const override { return "Queen"; }
  std::string GetVariant() const override { return "3"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

class Rook : public Token {
 public:
  explicit Rook(Colour nColour) : Token('R', nColour) {}
  std::string GetName() const override { return "Rook"; }
  // Rook, bishop and knight all return "2", so a variant string does not identify a kind; the
  // letter does.
  std::string GetVariant() const override { return "2"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

class Bishop : public Token {
 public:
  explicit Bishop(Colour nColour) : Token('B', nColour) {}
  std::string GetName() const override { return "Bishop"; }
  std::string GetVariant() const override { return "2"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

class Knight : public Token {
 public:
  explicit Knight(Colour nColour) : Token('N', nColour) {}
  std::string GetName() const override { return "Knight"; }
  std::string GetVariant() const override { return "2"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

// The checkers man: moves forward, captures both ways.
class Man : public Token {
 public:
  explicit Man(Colour nColour) : Token('M', nColour) {}
  std::string GetName() const override { return "Men"; }
  std::string GetVariant() const override { return "3"; }
  // CheckersRules takes an empty list in capture mode as the end of a chain, so that mode must add
  // captures only.
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

// The checkers king, which flies along the diagonals.
class Tower : public Token {
 public:
  // CheckersRules crowns with an effect carrying 'T' for white or 't' for black, so this letter
  // has to match.
  explicit Tower(Colour nColour) : Token('T', nColour) {}
  std::string GetName() const override { return "Tower"; }
  std::string GetVariant() const override { return "3"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;

 private:
  bool CanCaptureFrom(const GameBoard& board, Cell nLanding, int nCameFrom) const;
};

// The halma piece: steps or jumps over any piece.
class Keg : public Token {
 public:
  explicit Keg(Colour nColour) : Token('H', nColour) {}
  std::string GetName() const override {
    // Both colours share the letter 'H', since 'K' is the chess king's; the name alone is chosen
    // here by colour.
    return GetColour() == COLOUR_WHITE ? "KegRed" : "KegBlue";
  }
  std::string GetVariant() const override { return "keg"; }
  void GenerateMoves(const GameBoard& board, std::vector<Cell>& list, int nMode) const override;
};

// The placed pieces of go, reversi and gomoku never move.
class PlacedToken : public Token {
 public:
  // True for every cell, taken or not, so it says nothing about whether a placement is legal.
  bool CanMoveTo(const GameBoard&, Cell) const override { return true; }
  void GenerateMoves(const GameBoard&, std::vector<Cell>&, int) const override {}

 protected:
  PlacedToken(char cUpper, Colour nColour) : Token(cUpper, nColour) {}
};

class Stone : public PlacedToken {
 public:
  explicit Stone(Colour nColour) : PlacedToken('O', nColour) {}
  std::string GetName() const override { return "Stone"; }
  std::string GetVariant() const override { return "stone"; }
};

class Coin : public PlacedToken {
 public:
  explicit Coin(Colour nColour) : PlacedToken('Z', nColour) {}
  std::string GetName() const override { return "Coin"; }
  std::string GetVariant() const override { return "coin"; }
};

class Cross : public PlacedToken {
 public:
  explicit Cross(Colour nColour) : PlacedToken('X', nColour) {}
  // The nought is the black token of this class and still passes 'X' as its letter; 'O' belongs to
  // Stone.
  std::string GetName() const override { return GetColour() == COLOUR_WHITE ? "Cross" : "Nought"; }
  std::string GetVariant() const override {
    return GetColour() == COLOUR_WHITE ? "cross" : "nought";
  }
};
