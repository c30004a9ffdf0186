#include "tabulon/perft/perft.h"

// Sections: the chess count (PerftHost, MadeMove, Promotion, Count, ChessPerft); RunPerft,
// which makes the game of the kind, checks the request and the position, and counts.

#include <memory>
#include <vector>

#include "tabulon/board/board_game_host.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/grid_games/grid_games.h"

namespace {

constexpr char PROMOTIONS[] = {'Q', 'R', 'B', 'N'};

// The mover is whatever the count says; no clock, no motions, no session.
class PerftHost : public BoardGameHost {
 public:
  int GetMoverColour() const override { return m_nColour; }
  bool TryStopLeadTimer() override { return true; }
  void OnTurnEnd(int, int) override {}
  void OpenWindowById(int) override {}
  TokenMotions* GetMotions() override { return nullptr; }
  void UpdateSelectionMark() override {}
  int GetScore(int) const override { return 0; }
  void SetScore(int, int) override {}
  int GetPlyCount() const override { return 0; }

  int m_nColour = COLOUR_WHITE;
};

// One move made on the board with enough kept to take it back; captured tokens stay in the
// game's list, off the board, so that nothing is allocated on the way.
class MadeMove {
 public:
  MadeMove(ChessGame& game, const ChessMove& move, std::vector<MoveChange>& changes)
      : m_game(game), m_state(game.GetChessRules().GetState()) {
    GameBoard& board = game.GetBoard();
    board.Select(move.nFrom);
    changes.clear();
    game.GetChessRules().BuildMoveChanges(game, move.nTo, changes);
    board.ClearSelection();
    for (const MoveChange& change : changes) {
      Token* pToken = board.TokenAt(change.nCellA);
      m_arrKept[m_nKept++] = {pToken, change.nCellA};
      if (change.nKind == CHANGE_REMOVE) {
        pToken->TakeOff();
      } else {
        board.CellAtIndex(change.nCellB).SetToken(pToken);
      }
    }
  }

  // Moved pieces go back before the removed ones return to their cells.
  ~MadeMove() {
    GameBoard& board = m_game.GetBoard();
    for (int i = m_nKept - 1; i >= 0; --i)
      board.CellAtIndex(m_arrKept[i].second).SetToken(m_arrKept[i].first);
    m_game.GetChessRules().SetState(m_state);
  }

 private:
  ChessGame& m_game;
  ChessRulesState m_state;
  std::pair<Token*, Cell> m_arrKept[4];  // a chess move has at most one removal and two moves
  int m_nKept = 0;
};

// The pawn on the far row becomes the chosen piece, appended to the token list the way
// the game's own replacement does; taken back by the destructor.
class Promotion {
 public:
  Promotion(ChessGame& game, Cell nCell, char cLetter) : m_game(game), m_nCell(nCell) {
    m_pPawn = game.GetBoard().TokenAt(nCell);
    m_pPawn->TakeOff();
    game.GetTokens().push_back(Token::Create(cLetter));
    game.GetBoard().CellAtIndex(nCell).SetToken(game.GetTokens().back().get());
  }
  ~Promotion() {
    m_game.GetTokens().back()->TakeOff();
    m_game.GetTokens().pop_back();
    m_game.GetBoard().CellAtIndex(m_nCell).SetToken(m_pPawn);
  }

 private:
  ChessGame& m_game;
  Cell m_nCell;
  Token* m_pPawn;
};

bool IsPromotion(const ChessGame& game, const ChessMove& move) {
  const Token* pToken = game.GetBoard().TokenAt(move.nFrom);
  return pToken->GetUpperLetter() == 'P' &&
         game.GetBoard().IsOnFarRow(move.nTo, pToken->GetColour());
}

// Move lists and change lists are kept per depth so that the count allocates only while
// they grow.
struct PerftScratch {
  std::vector<std::vector<ChessMove>> arrMoves;
  std::vector<std::vector<MoveChange>> arrChanges;
};

uint64_t Count(ChessGame& game, Colour nColour, int nDepth, PerftScratch& scratch) {
  std::vector<ChessMove>& moves = scratch.arrMoves[nDepth];
  moves.clear();
  game.GetChessRules().GenerateLegalMoves(game, nColour, moves);
  uint64_t nLeaves = 0;
  for (const ChessMove& move : moves) {
    const bool bPromotion = IsPromotion(game, move);
    if (nDepth == 1) {
      nLeaves += bPromotion ? 4 : 1;
      continue;
    }
    MadeMove made(game, move, scratch.arrChanges[nDepth]);
    if (!bPromotion) {
      nLeaves += Count(game, OtherColour(nColour), nDepth - 1, scratch);
      continue;
    }
    const char cColourCase = nColour == COLOUR_WHITE ? 0 : 'a' - 'A';
    for (char cPiece : PROMOTIONS) {
      Promotion promotion(game, move.nTo, static_cast<char>(cPiece + cColourCase));
      nLeaves += Count(game, OtherColour(nColour), nDepth - 1, scratch);
    }
  }
  return nLeaves;
}

}  // namespace

uint64_t ChessPerft(ChessGame& game, Colour nMoverColour, int nDepth) {
  if (nDepth <= 0) return 1;
  PerftScratch scratch;
  scratch.arrMoves.resize(nDepth + 1);
  scratch.arrChanges.resize(nDepth + 1);
  return Count(game, nMoverColour, nDepth, scratch);
}

namespace {

// A chess king left to be taken would be counted as taken: perft refuses such a position
// even as the final one of a finished game.
bool IsOtherKingAttacked(ChessGame& game, Colour nMoverColour) {
  const Cell nKing = ChessRules::FindPiece(game, OtherColour(nMoverColour), 'K');
  return nKing >= 0 && game.GetChessRules().IsCellAttacked(game.GetBoard(), nMoverColour, nKing);
}

}  // namespace

bool RunPerft(const PerftRequest& request, uint64_t& nLeaves, std::string& strError) {
  std::unique_ptr<GridGame> pGame = CreateGridGame(request.nKind);
  if (!pGame) {
    strError = request.nKind == GAME_TYPE_BACKGAMMON
                   ? "no perft for backgammon: its moves follow the dice"
                   : "no game kind " + std::to_string(request.nKind);
    return false;
  }
  if (request.nDepth < 0 || request.nDepth > PERFT_MAX_DEPTH) {
    strError = "the depth must lie between 0 and " + std::to_string(PERFT_MAX_DEPTH);
    return false;
  }
  if (request.nMoverColour != COLOUR_WHITE && request.nMoverColour != COLOUR_BLACK) {
    strError = "the side to move must be white or black";
    return false;
  }
  PerftHost host;
  host.m_nColour = request.nMoverColour;
  pGame->SetHost(&host);
  if (!pGame->LoadPosition(request.strPosition)) {
    strError = "the position is refused (" + pGame->GetLoadError() + "): " + request.strPosition;
    return false;
  }
  if (request.nKind != GAME_TYPE_CHESS) {
    nLeaves = GridPerft(*pGame, request.nMoverColour, request.nDepth);
    return true;
  }
  ChessGame& chess = static_cast<ChessGame&>(*pGame);
  if (IsOtherKingAttacked(chess, request.nMoverColour)) {
    strError = "the position is refused (the side not to move is in check): " + request.strPosition;
    return false;
  }
  nLeaves = ChessPerft(chess, request.nMoverColour, request.nDepth);
  return true;
}
