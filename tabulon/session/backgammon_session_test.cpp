#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/netplay/seat_coding.h"
#include "engine/random/random_mt.h"
#include "engine/setup/setup_record.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/session/game.h"
#include "tabulon/session/session_fakes.h"

namespace {

SetupRecord BackgammonSetup(uint32_t nMode, uint8_t nFirst, uint32_t nGameId) {
  return GameSetup(GAME_TYPE_BACKGAMMON, nMode, nFirst, nGameId, nGameId * 7);
}

// Each client writes the points from its own bar down to its tray, so the two clients list
// them in opposite orders: compare the points as sets.
std::string SamePoints(const std::string& strPosition) {
  const size_t nBlank = strPosition.find(' ');
  std::string strText;
  size_t nStart = 0;
  for (char cEnd : {':', ' '}) {
    const size_t nEnd = strPosition.find(cEnd, nStart);
    std::vector<std::string> arrItems;
    std::string strItem;
    for (size_t i = nStart + 1; i <= nEnd; ++i) {
      if (i == nEnd || strPosition[i] == ',') {
        arrItems.push_back(strItem);
        strItem.clear();
      } else {
        strItem += strPosition[i];
      }
    }
    std::sort(arrItems.begin(), arrItems.end());
    strText += strPosition[nStart];
    for (const std::string& s : arrItems) strText += s + ',';
    nStart = nEnd + 1;
  }
  return strText + strPosition.substr(nBlank);
}

struct Client : SessionClient {
  using SessionClient::SessionClient;
  BackgammonGame& Backgammon() { return static_cast<BackgammonGame&>(*game.GetBoardGame()); }
  std::string Position() const { return SamePoints(game.GetBoardGame()->SavePosition()); }
  void Pump() {
    while (!inbox.empty()) {
      const std::vector<uint8_t> bytes = inbox.front();
      inbox.pop_front();
      game.OnMoveRecord(bytes);
    }
  }
};

TEST(BackgammonSession, BothClientsChooseTheSamePlayerToBeginAndCountPips) {
  for (uint32_t nGameId : {1u, 2u, 3u, 1000u, 0xBADCAFEu}) {
    Client first(BackgammonSetup(MODE_NETWORK, 0, nGameId));
    Client second(BackgammonSetup(MODE_NETWORK, 1, nGameId));
    ASSERT_TRUE(first.created && second.created);
    EXPECT_EQ(first.game.GetGameKind(), GAME_TYPE_BACKGAMMON);
    // Each client's side 0 is its own seat: the same player is side 0 at one, 1 at the other.
    EXPECT_EQ(first.game.GetActiveSide(), 1 - second.game.GetActiveSide()) << nGameId;
    EXPECT_EQ(first.game.GetCurrentPlayer().m_nColour, COLOUR_WHITE);
    EXPECT_EQ(first.Position(), second.Position());
    for (int nSide : {0, 1}) EXPECT_EQ(first.game.GetPlayerInfo(nSide).m_nScore, 167);
    EXPECT_EQ(first.Backgammon().GetState(), BG_STATE_OPENING);
  }
}

TEST(BackgammonSession, TheMessagePaneAndThePauseReachTheInterfaceAndTheView) {
  Client client(BackgammonSetup(MODE_OFFLINE, 0, 5));
  BackgammonGame& backgammon = client.Backgammon();
  const int nSide = client.game.GetActiveSide();
  backgammon.StartPlay();
  EXPECT_EQ(client.ui.m_arrPopups, (std::vector<std::pair<int, int>>{{PANE_MESSAGE, nSide}}));
  EXPECT_EQ(client.View().m_arrPauses,
            nSide == 1 ? std::vector<float>{2.0f} : std::vector<float>{});
  EXPECT_EQ(backgammon.GetState(), BG_STATE_PLAYING);
}

// The local player's next action as the view and the buttons would make it: roll, move a
// checker chosen at random, or end the turn; the view's animation ends each with EndTurn(0).
void PlayStep(Client& client, std::mt19937& random) {
  BackgammonGame& backgammon = client.Backgammon();
  if (backgammon.IsDiceEmpty()) {
    backgammon.OnCommand(BG_COMMAND_ROLL);
    ASSERT_FALSE(backgammon.IsDiceEmpty());
    backgammon.EndTurn(0);
    return;
  }
  if (backgammon.AreDiceUsed() || backgammon.IsTurnDone()) {
    backgammon.OnDiceClick();
    return;
  }
  const int nColour = client.game.GetMoverColour();
  std::vector<std::pair<int, int>> arrMoves;
  for (int nPoint = 1; nPoint <= BG_BAR; ++nPoint) {
    if (!backgammon.CanMoveFrom(nPoint, nColour)) continue;
    for (int nTo : backgammon.Targets(nPoint, nColour).arrTo) {
      if (nTo != -1) arrMoves.emplace_back(nPoint, nTo);
    }
  }
  ASSERT_FALSE(arrMoves.empty()) << client.Position();
  const auto [nFrom, nTo] = arrMoves[random() % arrMoves.size()];
  ASSERT_TRUE(backgammon.MoveChecker(nFrom, nTo, nColour))
      << client.Position() << " " << nFrom << "/" << nTo;
  backgammon.EndTurn(0);
}

// Two sessions wired back to back play random games, one checker move or roll a ply; after
// every step both hold the same position, and the game ends with both reporting one winner.
TEST(BackgammonSession, RandomGamesStayInStep) {
  int nSteps = 0;
  for (uint32_t nGame = 1; nGame <= 8; ++nGame) {
    Client first(BackgammonSetup(MODE_NETWORK, 0, nGame)),
        second(BackgammonSetup(MODE_NETWORK, 1, nGame));
    ASSERT_TRUE(first.created && second.created);
    first.lobby.m_pPeerInbox = &second.inbox;
    second.lobby.m_pPeerInbox = &first.inbox;
    std::mt19937 random(nGame);
    Client& opener = first.game.IsCurrentPlayerLocal() ? first : second;
    opener.Backgammon().OpeningRoll();
    while (!first.game.IsGameOver() && !second.game.IsGameOver()) {
      ASSERT_LT(++nSteps, 20000) << "game " << nGame;
      Client& mover = first.game.IsCurrentPlayerLocal() ? first : second;
      Client& other = &mover == &first ? second : first;
      ASSERT_FALSE(other.game.IsCurrentPlayerLocal()) << "game " << nGame;
      const size_t nSent = mover.lobby.m_arrSent.size();
      PlayStep(mover, random);
      ASSERT_GT(mover.lobby.m_arrSent.size(), nSent) << mover.Position();
      other.Pump();
      ASSERT_EQ(first.Position(), second.Position())
          << "game " << nGame << " ply " << first.game.GetPlyCount();
      ASSERT_EQ(first.game.GetPlyCount(), second.game.GetPlyCount());
      ASSERT_EQ(first.game.GetCurrentPlayer().m_nColour, second.game.GetCurrentPlayer().m_nColour);
      ASSERT_EQ(first.game.GetPlayerInfo(0).m_nScore, second.game.GetPlayerInfo(1).m_nScore);
    }
    ASSERT_EQ(first.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    ASSERT_EQ(second.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    EXPECT_EQ(DecodeSeat(first.lobby.m_arrResults[0].nSeatCodedWinner, 1),
              DecodeSeat(second.lobby.m_arrResults[0].nSeatCodedWinner, 1))
        << "game " << nGame;
  }
  RecordProperty("steps", nSteps);
}

// Each client's generator as its own process has it when the opening roll is due: seeded
// from the shared seeds, one draw taken for the first side. (The clients of a test share
// the process's one generator.)
void ReplayOwnGenerator(const Client& client) {
  const std::vector<uint32_t>& arrSeeds = client.game.GetSeeds();
  RandomMT::Instance()->SeedFromList(arrSeeds.data(), arrSeeds.size());
  RandomMT::Instance()->Next();
}

// Both clients roll the opening themselves from the shared seeds, as their views do, and
// must see the same dice; then every move travels as a record and both stay in step to
// one winner. LUDO_BACKGAMMON_GAMES sets the number of games (the default keeps the
// sanitizer build quick; a release build plays 1000 in about a minute).
TEST(BackgammonSession, BothClientsRollTheSameOpeningAndStayInStepThroughRecords) {
  const char* szGames = std::getenv("LUDO_BACKGAMMON_GAMES");
  const uint32_t nGames = szGames ? static_cast<uint32_t>(std::atoi(szGames)) : 12u;
  std::array<int, 2> arrWins = {0, 0};
  for (uint32_t nGame = 1; nGame <= nGames; ++nGame) {
    Client first(BackgammonSetup(MODE_NETWORK, 0, 100 + nGame)),
        second(BackgammonSetup(MODE_NETWORK, 1, 100 + nGame));
    ASSERT_TRUE(first.created && second.created);
    first.lobby.m_pPeerInbox = &second.inbox;
    second.lobby.m_pPeerInbox = &first.inbox;
    for (Client* pClient : {&first, &second}) {
      ReplayOwnGenerator(*pClient);
      pClient->Backgammon().OpeningRoll();
    }
    const std::vector<int> arrOpening = {first.Backgammon().GetDie(0),
                                         first.Backgammon().GetDie(1)};
    ASSERT_NE(arrOpening[0], arrOpening[1]) << "game " << nGame;
    ASSERT_EQ(arrOpening,
              (std::vector<int>{second.Backgammon().GetDie(0), second.Backgammon().GetDie(1)}))
        << "game " << nGame;
    for (Client* pClient : {&first, &second}) pClient->Backgammon().StartPlay();
    std::mt19937 random(nGame);
    for (int nStep = 0; !first.game.IsGameOver() && !second.game.IsGameOver(); ++nStep) {
      ASSERT_LT(nStep, 20000) << "game " << nGame;
      Client& mover = first.game.IsCurrentPlayerLocal() ? first : second;
      Client& other = &mover == &first ? second : first;
      const int nPly = mover.game.GetPlyCount();
      PlayStep(mover, random);
      ASSERT_GT(mover.game.GetPlyCount(), nPly) << mover.Position();
      other.Pump();
      ASSERT_EQ(first.game.GetPlyCount(), second.game.GetPlyCount()) << "game " << nGame;
      // Positions are compared where the dice change hands and at the end.
      if (!mover.game.IsCurrentPlayerLocal() || mover.game.IsGameOver()) {
        ASSERT_EQ(first.Position(), second.Position())
            << "game " << nGame << " ply " << first.game.GetPlyCount();
      }
    }
    // The winner's client ends its game, the other reports the record's result.
    ASSERT_EQ(first.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    ASSERT_EQ(second.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    const int nWinner = DecodeSeat(first.lobby.m_arrResults[0].nSeatCodedWinner, 1);
    ASSERT_EQ(nWinner, DecodeSeat(second.lobby.m_arrResults[0].nSeatCodedWinner, 1)) << nGame;
    ++arrWins[nWinner & 1];
  }
  RecordProperty("games", static_cast<int>(nGames));
  if (nGames >= 10) {
    EXPECT_TRUE(arrWins[0] > 0 && arrWins[1] > 0);
  }
}

}  // namespace
