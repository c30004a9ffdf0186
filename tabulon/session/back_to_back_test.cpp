#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/setup/setup_record.h"
#include "tabulon/board/board_types.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/session/game.h"
#include "tabulon/session/session_fakes.h"

namespace {

struct Client : SessionClient {
  using SessionClient::SessionClient;
  ChessGame& Chess() { return static_cast<ChessGame&>(*game.GetBoardGame()); }
  std::string Position() const { return game.GetBoardGame()->SavePosition(); }
  // One frame of the view: the motions end.
  void EndMotions() {
    View().m_nMotions = 0;
    game.OnMotionsEnded();
  }
  // The lobby link dispatches one record while the view is not busy.
  void Pump() {
    while (!inbox.empty()) {
      if (View().IsBusy()) EndMotions();
      const std::vector<uint8_t> bytes = inbox.front();
      inbox.pop_front();
      game.OnMoveRecord(bytes);
    }
    if (View().IsBusy()) EndMotions();
  }
};

SetupRecord NetworkSetup(uint8_t nFirst, uint32_t nGameId) {
  return GameSetup(GAME_TYPE_CHESS, MODE_NETWORK, nFirst, nGameId, nGameId);
}

// The local player's move as the view would make it: two clicks, the motions, and for a
// promotion the window's choice after the clock guard.
void PlayRandomMove(Client& client, std::mt19937& random) {
  ChessGame& chess = client.Chess();
  std::vector<ChessMove> moves;
  chess.GetChessRules().GenerateLegalMoves(chess, client.game.GetMoverColour(), moves);
  ASSERT_FALSE(moves.empty());
  const ChessMove move = moves[random() % moves.size()];
  const int n = chess.GetBoard().GetSize();
  chess.OnCellClick(move.nFrom % n, move.nFrom / n);
  chess.OnCellClick(move.nTo % n, move.nTo / n);
  ASSERT_TRUE(client.View().IsBusy());
  client.ui.m_arrOpened.clear();
  client.EndMotions();
  if (!client.ui.m_arrOpened.empty() && client.ui.m_arrOpened.back() == WND_PROMOTION) {
    ASSERT_TRUE(client.game.TryStopLeadTimer());
    chess.EndTurn("QRBN"[random() % 4]);
  }
}

// Two sessions wired back to back through a fake lobby play random legal games ply by ply;
// after every ply both clients hold the same position, and at the end they report the
// same winner once the lobby's seat coding has turned it into the other's numbering.
// 200 games in four runs of 50, which CTest runs side by side.
class BackToBack : public ::testing::TestWithParam<uint32_t> {};

TEST_P(BackToBack, RandomGamesStayInStep) {
  int nPlies = 0, nDecided = 0;
  for (uint32_t nGame = GetParam(); nGame < GetParam() + 50; ++nGame) {
    Client first(NetworkSetup(0, nGame)), second(NetworkSetup(1, nGame));
    ASSERT_TRUE(first.created && second.created);
    first.lobby.m_pPeerInbox = &second.inbox;
    second.lobby.m_pPeerInbox = &first.inbox;
    std::mt19937 random(nGame);
    while (!first.game.IsGameOver() && !second.game.IsGameOver()) {
      Client& mover = first.game.IsCurrentPlayerLocal() ? first : second;
      Client& other = &mover == &first ? second : first;
      ASSERT_FALSE(other.game.IsCurrentPlayerLocal()) << "game " << nGame;
      const size_t nSent = mover.lobby.m_arrSent.size();
      PlayRandomMove(mover, random);
      ASSERT_GT(mover.lobby.m_arrSent.size(), nSent);
      other.Pump();
      ++nPlies;
      ASSERT_EQ(first.Position(), second.Position()) << "game " << nGame << " ply " << first.game.GetPlyCount();
      ASSERT_EQ(first.game.GetPlyCount(), second.game.GetPlyCount());
      ASSERT_EQ(first.game.GetCurrentPlayer().m_nColour, second.game.GetCurrentPlayer().m_nColour);
    }
    ASSERT_EQ(first.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    ASSERT_EQ(second.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    const uint32_t nFirstSays = DecodeSeat(first.lobby.m_arrResults[0].nSeatCodedWinner, 1);
    const uint32_t nSecondSays = DecodeSeat(second.lobby.m_arrResults[0].nSeatCodedWinner, 1);
    EXPECT_EQ(nFirstSays, nSecondSays) << "game " << nGame;
    if (nFirstSays != WINNER_DRAW) ++nDecided;
  }
  EXPECT_GT(nPlies, 50 * 10);
  RecordProperty("plies", nPlies);
  RecordProperty("decided", nDecided);
}

INSTANTIATE_TEST_SUITE_P(Games, BackToBack, ::testing::Values(1u, 51u, 101u, 151u));

}  // namespace
