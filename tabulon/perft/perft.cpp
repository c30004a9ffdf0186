#include "tabulon/perft/perft.h"

#include <vector>

#include "tabulon/board/board_game_host.h"
#include "tabulon/chess/chess_game.h"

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

  int m_nColour = COLOUR_WHITE;
};

// One move made on the board with enough kept to take it back; captured tokens stay in the
// game's list, off the board, so that nothing is allocated on the way.
class MadeMove {
public:
  MadeMove(ChessGame& game, const ChessMove& move) : m_game(game), m_state(game.GetChessRules().GetState()) {
    GameBoard& board = game.GetBoard();
    board.Select(move.nFrom);
    std::vector<MoveChange> changes;
    game.GetChessRules().BuildMoveChanges(game, move.nTo, changes);
    board.ClearSelection();
    for (const MoveChange& change : changes) {
      Token* pToken = board.TokenAt(change.nCellA);
      if (change.nKind == CHANGE_REMOVE) {
        m_arrRemoved.push_back({pToken, change.nCellA});
        pToken->TakeOff();
      } else if (change.nKind == CHANGE_MOVE) {
        m_arrMoved.push_back({pToken, change.nCellA});
        board.CellAtIndex(change.nCellB).SetToken(pToken);
      }
    }
  }

  ~MadeMove() {
    GameBoard& board = m_game.GetBoard();
    for (auto it = m_arrMoved.rbegin(); it != m_arrMoved.rend(); ++it) board.CellAtIndex(it->second).SetToken(it->first);
    for (const auto& [pToken, nCell] : m_arrRemoved) board.CellAtIndex(nCell).SetToken(pToken);
    m_game.GetChessRules().SetState(m_state);
  }

private:
  ChessGame& m_game;
  ChessRulesState m_state;
  std::vector<std::pair<Token*, int>> m_arrMoved;
  std::vector<std::pair<Token*, int>> m_arrRemoved;
};

// The pawn on the far row becomes the chosen piece, appended to the token list the way
// the game's own replacement does; taken back by the destructor.
class Promotion {
public:
  Promotion(ChessGame& game, int nCell, char cLetter) : m_game(game), m_nCell(nCell) {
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
  int m_nCell;
  Token* m_pPawn;
};

bool IsPromotion(const ChessGame& game, const ChessMove& move) {
  const Token* pToken = game.GetBoard().TokenAt(move.nFrom);
  return pToken->GetUpperLetter() == 'P' && game.GetBoard().IsOnFarRow(move.nTo, pToken->GetColour());
}

uint64_t Count(ChessGame& game, int nColour, int nDepth) {
  std::vector<ChessMove> moves;
  game.GetChessRules().GenerateLegalMoves(game, nColour, moves);
  uint64_t nLeaves = 0;
  for (const ChessMove& move : moves) {
    const bool bPromotion = IsPromotion(game, move);
    if (nDepth == 1) {
      nLeaves += bPromotion ? 4 : 1;
      continue;
    }
    char cColourCase = nColour == COLOUR_WHITE ? 0 : 'a' - 'A';
    MadeMove made(game, move);
    if (!bPromotion) {
      nLeaves += Count(game, OtherColour(nColour), nDepth - 1);
      continue;
    }
    for (char cPiece : PROMOTIONS) {
      Promotion promotion(game, move.nTo, static_cast<char>(cPiece + cColourCase));
      nLeaves += Count(game, OtherColour(nColour), nDepth - 1);
    }
  }
  return nLeaves;
}

}  // namespace

uint64_t ChessPerft(ChessGame& game, int nMoverColour, int nDepth) {
  if (nDepth <= 0) return 1;
  return Count(game, nMoverColour, nDepth);
}

bool RunPerft(const PerftRequest& request, uint64_t& nLeaves, std::string& strError) {
  if (request.nKind != GAME_TYPE_CHESS) {
    strError = "no perft for game kind " + std::to_string(request.nKind);
    return false;
  }
  if (request.nDepth < 0) {
    strError = "the depth must not be negative";
    return false;
  }
  PerftHost host;
  ChessGame game;
  game.SetHost(&host);
  if (!game.LoadPosition(request.strPosition)) {
    strError = "the position is refused: " + request.strPosition;
    return false;
  }
  host.m_nColour = request.nMoverColour;
  nLeaves = ChessPerft(game, request.nMoverColour, request.nDepth);
  return true;
}
