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
  int nFrom;
  int nTo;
};

// What a move changes in the rules' own fields; enough to take a move back.
struct ChessRulesState {
  int nCounter;
  int nEnPassant;
  std::string strCastling;
};

class ChessRules : public GameRules {
public:
  ChessRules() { Reset(); }

  void Reset() override;
  bool CanSelect(GridGame& grid, int nCell) override;
  bool IsLegalMove(GridGame& grid, int nCell) override;
  void BuildMoveChanges(GridGame& grid, int nCell, std::vector<MoveChange>& list) override;
  int MoveEffects(GridGame& grid, std::vector<TurnEffect>& effects, int nColour, int nChoice) override;
  int GetResult(GridGame& grid, int nColour) override;
  std::string GetRulesField(int nId) const override;
  bool SetRulesField(int nId, const std::string& strText) override;
  int MustContinueCell() const override { return -1; }
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<ChessRules>(*this); }
  bool AcceptsPosition(GridGame& grid, std::string& strWhy) override;

  // Every legal move of the side of nColour (a promotion is one entry); with bFirstOnly
  // the search stops at the first.
  void GenerateLegalMoves(GridGame& grid, int nColour, std::vector<ChessMove>& moves, bool bFirstOnly = false);
  bool SideHasLegalMove(GridGame& grid, int nColour);
  // Does a piece of nAttacker attack the cell (an empty one, or one of the other side)?
  bool IsCellAttacked(const GameBoard& board, int nAttacker, int nCell) const;
  bool CanCastle(GridGame& grid, int nKingCell, int nTarget);
  bool LeavesKingAttacked(GridGame& grid, int nFrom, int nTo);
  static int FindPiece(const GridGame& grid, int nColour, char cLetter);
  static int CapturedByEnPassant(int nEnPassant);

  ChessRulesState GetState() const { return {m_nCounter, m_nEnPassant, m_strCastling}; }
  void SetState(const ChessRulesState& state);
  int GetEnPassantCell() const { return m_nEnPassant; }
  const std::string& GetCastlingRights() const { return m_strCastling; }

private:
  bool IsCandidate(GridGame& grid, int nFrom, int nTo, int nColour);
  bool IsEnPassantCapture(const GameBoard& board, int nFrom, int nTo) const;
  bool ExposesKing(GameBoard& board, int nFrom, int nTo, int nKingCell, int nColour);
  void AddLegalTargets(GridGame& grid, int nFrom, int nKingCell, std::vector<ChessMove>& moves,
                       std::vector<int>& buffer);
  void UpdateCastlingRights(const GameBoard& board, int nFrom, int nTo);
  bool IsEnPassantCellFitting(const GameBoard& board) const;

  int m_nEnPassant = -1;
  std::string m_strCastling;
  // Scratch of GenerateLegalMoves, kept to spare an allocation per call.
  bool m_bKingSafe = false;
  std::vector<int> m_arrTargets;
};
