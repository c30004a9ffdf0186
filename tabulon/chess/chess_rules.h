#pragma once

// Chess on the 8 x 8 board: castling, en passant, promotion, mate, stalemate, and the
// draw after 31 half-moves without a capture or a pawn move. Castling rights are rook-file
// letters ("AHah": files a and h, upper case white); the en-passant cell is the square the
// last double step passed over.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/game_rules.h"

class GameBoard;

struct ChessMove {
  Cell nFrom;
  Cell nTo;
};

// What a move changes in the rules' own fields; enough to take a move back.
struct ChessRulesState {
  int nCounter;
  Cell nEnPassant;
  std::string strCastling;
};

class ChessRules : public GameRules {
 public:
  ChessRules() { Reset(); }

  void Reset() override;
  bool CanSelect(GridGame& grid, Cell nCell) override;
  bool IsLegalMove(GridGame& grid, Cell nCell) override;
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, Colour nColour,
                  int nChoice) override;
  int GetResult(GridGame& grid, Colour nColour) override;
  std::string GetRulesField(int nId) const override;
  bool SetRulesField(int nId, const std::string& strText) override;
  Cell MustContinueCell() const override { return CELL_NONE; }
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<ChessRules>(*this); }
  bool AcceptsPosition(GridGame& grid, std::string& strWhy) override;

  // Every legal move of the side of nColour (a promotion is one entry); with bFirstOnly
  // the search stops at the first.
  void GenerateLegalMoves(GridGame& grid, Colour nColour, std::vector<ChessMove>& moves,
                          bool bFirstOnly = false);
  bool SideHasLegalMove(GridGame& grid, Colour nColour);
  // Does a piece of nAttacker attack the cell (an empty one, or one of the other side)?
  bool IsCellAttacked(const GameBoard& board, Colour nAttacker, Cell nCell) const;
  bool CanCastle(GridGame& grid, Cell nKingCell, Cell nTarget);
  bool LeavesKingAttacked(GridGame& grid, Cell nFrom, Cell nTo);
  static Cell FindPiece(const GridGame& grid, Colour nColour, char cLetter);
  static Cell CapturedByEnPassant(Cell nEnPassant);

  ChessRulesState GetState() const { return {m_nCounter, m_nEnPassant, m_strCastling}; }
  void SetState(const ChessRulesState& state);
  Cell GetEnPassantCell() const { return m_nEnPassant; }
  const std::string& GetCastlingRights() const { return m_strCastling; }

 private:
  bool IsCandidate(GridGame& grid, Cell nFrom, Cell nTo, Colour nColour);
  bool IsEnPassantCapture(const GameBoard& board, Cell nFrom, Cell nTo) const;
  bool ExposesKing(GameBoard& board, Cell nFrom, Cell nTo, Cell nKingCell, Colour nColour);
  void AddLegalTargets(GridGame& grid, Cell nFrom, Cell nKingCell, std::vector<ChessMove>& moves,
                       std::vector<Cell>& buffer);
  void UpdateCastlingRights(const GameBoard& board, Cell nFrom, Cell nTo);
  bool IsEnPassantCellFitting(const GameBoard& board) const;

  Cell m_nEnPassant = CELL_NONE;
  std::string m_strCastling;
  // Scratch of GenerateLegalMoves, kept to spare an allocation per call.
  bool m_bKingSafe = false;
  std::vector<Cell> m_arrTargets;
};
