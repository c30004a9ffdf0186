/*
 * Drives the solo Game session against fake services and checks scoring, the end of a game and the
 * factory that makes the games. A stub game lets tests set the solved flag and the solving bonus
 * by hand; other tests run games made by MakeSoloGame. A scoring test creates a game, starts play,
 * adds score and moves the fake clock, then ends the game and compares the total, the opened
 * windows and what went to the lobby. The clock moves after StartPlay, so the time added counts as
 * time played.
 */
#include "solvane/session/game.h"

#include <gtest/gtest.h>

#include "engine/session_core/session_fakes.h"
#include "solvane/cards/card_game.h"

namespace {

class StubSolo : public SoloGame {
 public:
  StubSolo(SoloHost& host, uint32_t nKind) : SoloGame(host, nKind, "Stub") {}
  void NewGame() override { ++m_nNewGames; }
  int32_t GetSolvingBonus() const override { return m_nBonus; }
  // SetSolved is protected in SoloGame; this public way in lets a test set the flag without
  // playing a game.
  void Solve(bool bSolved) { SetSolved(bSolved); }
  int32_t m_nBonus = 0;
  int m_nNewGames = 0;
};

class CountingRenderer : public SoloRenderer {
 public:
  void Update(float fStep) override { m_arrSteps.push_back(fStep); }
  std::vector<float> m_arrSteps;
};

class SoloSessionTest : public ::testing::Test {
 protected:
  // The mode goes into the lobby fake before CreateGame, so the session finds it set from its
  // first step.
  void Create(uint32_t nKind, uint32_t nSeconds, bool bNetMode = false) {
    m_Fakes.lobby.m_bNetMode = bNetMode;
    SessionSetup setup;
    setup.nGameKind = nKind;
    setup.nSecondsPerGame = nSeconds;
    m_Session.CreateGame(setup);
    m_Session.StartPlay();
  }
  // The cast is unchecked and holds because this fixture's factory makes no other game type. For
  // kinds 21 and 22 the session has no game and the result is null.
  StubSolo* Stub() { return static_cast<StubSolo*>(m_Session.GetGame()); }

  // Must stay above m_Session: members are built in this order and destroyed in reverse, so the
  // fakes exist when Services() is called and outlive the session.
  SessionFakes m_Fakes;
  CountingRenderer* m_pRenderer = nullptr;
  Game m_Session{m_Fakes.Services(),
                 [this](uint32_t nKind, SoloHost& host) {
                   SoloPair pair;
                   if (nKind == 21 || nKind == 22) return pair;
                   pair.pGame = std::make_unique<StubSolo>(host, nKind);
                   auto pRenderer = std::make_unique<CountingRenderer>();
                   // The pointer is taken before ownership moves into the pair; it stays usable
                   // only while the session keeps that renderer.
                   m_pRenderer = pRenderer.get();
                   pair.pRenderer = std::move(pRenderer);
                   return pair;
                 },
                 nullptr};
};

TEST(SoloBonuses, TimeAndSolvingBonusTable) {
  struct Case {
    uint32_t nKind, nSeconds;
    int32_t nScore;
    uint32_t dwElapsedMs;
    bool bSolved;
    // The total has a floor of zero: Triple Peaks gives 300 - 1000 = -700 and expects 0. A
    // positive solving bonus needs a solved game, but the time bonus does not, so the unsolved
    // Klondike row still expects 300 + 256 = 556.
    int32_t nSolvingBonus, nTimeBonus, nTotal;
    const char* szWhy;
  };
  // The expected time bonus is full just after the grace period and falls evenly to zero at the
  // limit. For Klondike, 600000 - 30000 = 570000 of 1170000 ms are used, MulDiv gives 244, and 500
  // - 244 = 256 is left. A finish within the grace earns nothing. In the Sapper row (605000 -
  // 10000) / (1200000 - 10000) = 0.5, so half of 1200 is left.
  const Case ARR_CASES[] = {
      {GAME_TYPE_KLONDIKE, 1200, 300, 600000, true, 2520, 256, 300 + 256 + 2520,
       "500 - MulDiv(500, 570000, 1170000)"},
      {GAME_TYPE_KLONDIKE, 1200, 300, 30000, true, 2520, 0, 2820, "within the grace period"},
      {GAME_TYPE_KLONDIKE, 1200, 300, 600000, false, 2520, 256, 556,
       "an unsolved game gets no positive bonus"},
      {GAME_TYPE_TRIPLE_PEAKS, 600, 300, 600000, false, -1000, 0, 0,
       "a negative bonus stays; the total not"},
      {GAME_TYPE_FREECELL, 1200, 0, 600000, true, 2520, 0, 0, "nothing achieved, nothing added"},
      {GAME_TYPE_COLOR_LINES, 1800, 1000, 240000, false, 0, 0, 1000,
       "ColorLines: five minutes' grace"},
      {GAME_TYPE_COLOR_LINES, 1800, 1000, 1050000, false, 0, 50, 1050,
       "f = 0.5 of a tenth of the score"},
      {GAME_TYPE_SAPPER, 1200, 100, 605000, false, 0, 600, 700, "Sapper: 1200 points, 10 s grace"},
      {GAME_TYPE_MAHJONG, 1200, 100, 630000, false, 0, 500, 600,
       "Mahjong: 1000 points, 60 s grace"},
  };
  for (const Case& c : ARR_CASES) {
    // Each row gets its own fakes and session, so no score or clock time carries over from the row
    // before.
    SessionFakes fakes;
    Game session(
        fakes.Services(),
        [](uint32_t nKind, SoloHost& host) {
          return SoloPair{std::make_unique<StubSolo>(host, nKind), nullptr};
        },
        nullptr);
    SessionSetup setup;
    setup.nGameKind = c.nKind;
    setup.nSecondsPerGame = c.nSeconds;
    session.CreateGame(setup);
    session.StartPlay();
    auto* pStub = static_cast<StubSolo*>(session.GetGame());
    pStub->m_nBonus = c.nSolvingBonus;
    pStub->Solve(c.bSolved);
    session.AddScore(c.nScore);
    fakes.Advance(c.dwElapsedMs);
    // Called directly instead of through GameOver, so a row checks the arithmetic without windows
    // or lobby messages.
    session.ComputeBonuses();
    EXPECT_EQ(session.GetPlayerRecord()->m_nTimeBonus, c.nTimeBonus) << c.szWhy;
    EXPECT_EQ(session.GetTotal(), c.nTotal) << c.szWhy;
  }
}

// At the stamp 750000 of the 1500000 ms after the grace are used, which leaves half of 1000 / 10,
// or 50. If the 400000 ms before GameOver counted too, only about 23 would remain.
TEST_F(SoloSessionTest, FinishTimeStampedByTheGameEndsTheTimeBonusClock) {
  Create(GAME_TYPE_COLOR_LINES, 1800);
  m_Session.AddScore(1000);
  m_Fakes.Advance(1050000);
  Stub()->MarkFinished();
  m_Fakes.Advance(400000);
  m_Session.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  EXPECT_EQ(m_Session.GetPlayerRecord()->m_nTimeBonus, 50);
}

TEST_F(SoloSessionTest, OfflineOneEventAndBonusesOnce) {
  Create(GAME_TYPE_KLONDIKE, 1200);
  m_Session.AddScore(300);
  m_Fakes.Advance(600000);
  m_Session.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  // A repeated call must not add the time bonus again: 300 + 256 = 556, while a second helping
  // would make 812.
  m_Session.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  // The timer and the frame give a delayed opening its chance to run, so a second window would
  // show up in the list.
  m_Fakes.timers.Fire(0);
  m_Fakes.NextFrame();
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER}));
  EXPECT_EQ(m_Session.GetTotal(), 556);
  EXPECT_TRUE(m_Fakes.ui.m_arrFailedChecks.empty()) << "the card client reports nothing";
}

// A network game ends in two steps: the local end sends the total but opens no window, and the
// lobby's answer, a GameOver with bNetMessage true, opens it.
TEST_F(SoloSessionTest, NetworkSendsTheTotalOnceAndOpensOnTheLobbysAnswer) {
  Create(GAME_TYPE_KLONDIKE, 1200, true);
  m_Session.AddScore(300);
  m_Fakes.Advance(600000);
  m_Fakes.Fire();
  m_Fakes.NextFrame();  // the time limit ends the game
  // An assertion that stops the test, because the next lines index the first element.
  ASSERT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].nValue, 556);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].nReason, GAME_OVER_TIMEOUT);
  EXPECT_TRUE(m_Fakes.ui.m_arrOpened.empty());
  m_Session.GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  // The answer carries a total that already includes the bonus, so the session must still show 556
  // and not add 256 again.
  m_Session.GameOver(GAME_OVER_TIMEOUT, 556, true, nullptr);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER}));
  EXPECT_EQ(m_Session.GetTotal(), 556);
}

// A session without a game has to accept these calls: the added score is dropped, while GameOver
// still opens one window.
TEST_F(SoloSessionTest, UnplayedKindLeavesNoGameAndNoError) {
  Create(21, 1200);
  EXPECT_EQ(m_Session.GetGame(), nullptr);
  EXPECT_EQ(m_Session.GetGameKind(), 21u);
  EXPECT_STREQ(m_Session.GetGameTitle(), "");
  m_Session.ShowHint();
  m_Session.AddScore(10);
  m_Session.GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);
  EXPECT_TRUE(m_Fakes.ui.m_arrErrors.empty());
  EXPECT_EQ(m_Session.GetTotal(), 0);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened.size(), 1u);
}

// Sapper ends in two stages. The time limit marks the game finished and updates the renderer once
// with a step of 0, but the session is not over and sends nothing until GameOver is called again.
TEST_F(SoloSessionTest, SapperShowsItsBoardBeforeTheGameIsOver) {
  Create(GAME_TYPE_SAPPER, 1200, true);
  EXPECT_EQ(Stub()->m_nNewGames, 1);
  m_Session.AddScore(100);
  m_Fakes.Fire();
  m_Fakes.NextFrame();
  EXPECT_FALSE(m_Session.IsGameOver());
  EXPECT_TRUE(Stub()->IsFinished());
  EXPECT_EQ(m_pRenderer->m_arrSteps, (std::vector<float>{0.0f}));
  EXPECT_EQ(m_Fakes.ui.m_nModalsHidden, 1);
  EXPECT_TRUE(m_Fakes.lobby.m_arrSent.empty());
  m_Session.GameOver(0, 0, false, nullptr);  // the key press after the revealed board
  EXPECT_TRUE(m_Session.IsGameOver());
  EXPECT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
}

// The renderer of a revealed Sapper board calls the game over again from inside its
// update, as a held key would make it do.
class ReenteringRenderer : public SoloRenderer {
 public:
  void Update(float) override {
    ++m_nUpdates;
    if (m_pSession) m_pSession->GameOver(0, 0, false, nullptr);
  }
  // While this is null, Update only counts; a test sets it to turn the nested call on.
  Game* m_pSession = nullptr;
  int m_nUpdates = 0;
};

// Takes the game from MakeSoloGame and swaps in the re-entering renderer. The factory lambda
// captures this, so an object must stay at the address where it was built.
struct SapperSession {
  explicit SapperSession(bool bNetMode) {
    fakes.lobby.m_bNetMode = bNetMode;
    SessionSetup setup;
    setup.nGameKind = GAME_TYPE_SAPPER;
    setup.nSecondsPerGame = 1200;
    session.CreateGame(setup);
    session.StartPlay();
  }
  SessionFakes fakes;
  ReenteringRenderer* pRenderer = nullptr;
  Game session{fakes.Services(),
               [this](uint32_t nKind, SoloHost& host) {
                 SoloPair pair = MakeSoloGame(nKind, host);
                 auto p = std::make_unique<ReenteringRenderer>();
                 pRenderer = p.get();
                 pair.pRenderer = std::move(p);
                 return pair;
               },
               [] { return 12345u; }};
};

TEST(SapperSession, ARevealedBoardWaitsForTheKeyAndKeepsTheFirstReason) {
  SapperSession s(true);
  s.pRenderer->m_pSession = &s.session;
  s.fakes.Fire();
  s.fakes.NextFrame();  // the time limit: the board is revealed first
  EXPECT_EQ(s.pRenderer->m_nUpdates, 1);
  EXPECT_FALSE(s.session.IsGameOver()) << "the renderer's call from inside the reveal is ignored";
  EXPECT_TRUE(s.session.GetGame()->IsFinished());
  EXPECT_EQ(s.fakes.ui.m_arrShown, (std::vector<int32_t>{19}));
  EXPECT_TRUE(s.fakes.lobby.m_arrSent.empty());
  // Cleared so that the next GameOver can come only from the test itself.
  s.pRenderer->m_pSession = nullptr;
  s.session.GameOver(0, 0, false, nullptr);  // the player's key
  ASSERT_EQ(s.fakes.lobby.m_arrSent.size(), 1u);
  // The key passed reason 0, yet the message carries the timeout that began the reveal.
  EXPECT_EQ(s.fakes.lobby.m_arrSent[0].nReason, GAME_OVER_TIMEOUT);
  EXPECT_EQ(s.session.GetGameOverReason(), GAME_OVER_TIMEOUT);
}

TEST(SapperSession, ANetworkGameLeftAtShutdownStillSendsItsResult) {
  SapperSession s(true);
  // No key press will follow a shutdown, so this single call must both end the game and send the
  // result, without stopping at the revealed board.
  s.session.ResignAtShutdown();
  EXPECT_TRUE(s.session.IsGameOver());
  ASSERT_EQ(s.fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_EQ(s.fakes.lobby.m_arrSent[0].nReason, GAME_OVER_RESIGNED);
}

TEST(SapperSession, AShutdownAfterTheRevealSendsTheRevealsReason) {
  SapperSession s(true);
  s.fakes.Fire();
  s.fakes.NextFrame();
  // The reveal has already fixed the reason, so the shutdown completes that pending end instead of
  // reporting a resignation.
  s.session.ResignAtShutdown();
  ASSERT_EQ(s.fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_EQ(s.fakes.lobby.m_arrSent[0].nReason, GAME_OVER_TIMEOUT);
}

TEST(SoloFactory, CellBoardGamesAreMadeForTheirKinds) {
  SessionFakes fakes;
  // The session serves just as the SoloHost here; the games are made beside it, not through
  // CreateGame.
  Game session(fakes.Services(), MakeSoloGame, [] { return 7u; });
  auto pLines = MakeSoloGame(GAME_TYPE_COLOR_LINES, session).pGame;
  ASSERT_NE(pLines, nullptr);
  EXPECT_EQ(pLines->GetName(), "Color balls in a line");
  auto pSapper = MakeSoloGame(GAME_TYPE_SAPPER, session).pGame;
  ASSERT_NE(pSapper, nullptr);
  EXPECT_EQ(pSapper->GetName(), "Sapper makes a mistake only once");
}

TEST(SoloFactory, CardGamesAreDealtFromTheSessionsGenerator) {
  SessionFakes fakes;
  // The generator lambda holds both variables by reference, so they are declared before the
  // session and outlive it.
  uint32_t nState = 1;
  int nDraws = 0;
  Game session(fakes.Services(), MakeSoloGame,
               [&] { return ++nDraws, nState = nState * 69069u + 1u; });
  SessionSetup setup;
  setup.nGameKind = GAME_TYPE_KLONDIKE;
  session.CreateGame(setup);
  ASSERT_NE(session.GetGame(), nullptr);
  EXPECT_EQ(session.GetGame()->GetName(), "Klondike solitaire card game");
  // The exact count is pinned because one draw more or less would shift every later value taken
  // from the shared generator.
  EXPECT_EQ(nDraws, 510);
  auto* pCards = dynamic_cast<CardGame*>(session.GetGame());
  ASSERT_NE(pCards, nullptr);
  // Klondike lays out 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24 in the stock.
  EXPECT_EQ(pCards->FindPile(PILE_STOCK)->m_arrCards.size(), 24u);
  for (uint32_t nKind : {21u, 22u, 5u})
    EXPECT_EQ(MakeSoloGame(nKind, session).pGame, nullptr) << nKind;
  EXPECT_NE(MakeSoloGame(GAME_TYPE_FREECELL, session).pGame, nullptr);
}

}  // namespace
