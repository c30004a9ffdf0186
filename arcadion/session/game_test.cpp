/*
 * Runs a Game session through creation, start, time limit and game over, with fakes for the lobby,
 * windows and timers and a stub for the action game. A test calls Create, drives the session and
 * then reads what the fakes recorded: results sent, windows opened, errors and failed checks. The
 * tests contrast two routes to the game-over window: offline the local end opens it, while in net
 * mode the local end sends the result and the lobby's notice opens it.
 */
#include "arcadion/session/game.h"

#include <gtest/gtest.h>

#include "engine/session_core/session_fakes.h"

namespace {

// Counts the calls the session must pass on and gives fixed answers to the rest, so a test can
// tell a forwarded call from a dropped one.
class StubActionGame : public ActionGame {
 public:
  int32_t GetScore() const override { return m_nScore; }
  uint32_t GetKind() const override { return GAME_TYPE_BLOCKS; }
  std::string GetName() const override { return "Blocks Down Game"; }
  int32_t GetSplashBitmapId() const override { return 135; }
  std::string GetResultText(std::string&) const override { return {}; }
  void BuildScene() override {}
  void Init() override { ++m_nInits; }
  void Stop() override { ++m_nStops; }
  void OnKeyMessage() override { ++m_nKeyMessages; }
  void OnCommand(int32_t) override {}
  void Update(float) override {}
  void GetCameraPreset(float&, float&, float&) const override {}
  // 12345 is 0x3039, whose two different bytes make the byte order visible in the encoded result.
  int32_t m_nScore = 12345;
  int m_nInits = 0, m_nStops = 0, m_nKeyMessages = 0;
};

class ActionSessionTest : public ::testing::Test {
 protected:
  void Create(uint32_t nKind, bool bNetMode, uint32_t nSeconds = 1200) {
    // The lobby's mode is set before CreateGame, so the session finds it in place however early it
    // asks.
    m_Fakes.lobby.m_bNetMode = bNetMode;
    SessionSetup setup;
    setup.nGameKind = nKind;
    setup.nSecondsPerGame = nSeconds;
    setup.strSide0Name = "Player";
    m_Session.CreateGame(setup);
  }
  // The cast is unchecked: it holds because the factory below builds no other class. After Create
  // with an unsupported kind the result is null and must not be dereferenced.
  StubActionGame* Stub() { return static_cast<StubActionGame*>(m_Session.GetGame()); }

  // Must stay declared before m_Session, which is built from its services; members are destroyed
  // in reverse order, so the fakes also outlive the session.
  SessionFakes m_Fakes;
  Game m_Session{m_Fakes.Services(), [](uint32_t nKind) -> std::unique_ptr<ActionGame> {
                   // Any other kind gets null, which is how a test reaches the session's path
                   // without a game.
                   if (nKind == GAME_TYPE_BLOCKS) return std::make_unique<StubActionGame>();
                   return nullptr;
                 }};
};

TEST_F(ActionSessionTest, UnsupportedKindRunsWithoutAGameAndSendsZero) {
  Create(5, true);
  EXPECT_EQ(m_Fakes.ui.m_arrErrors, (std::vector<std::string>{"Unsupported game type"}));
  EXPECT_EQ(m_Session.GetGame(), nullptr);
  EXPECT_EQ(m_Session.GetGameKind(), 5u);
  EXPECT_STREQ(m_Session.GetGameTitle(), "");
  // None of these calls has a game to reach. The session must survive them and still report the
  // end to the lobby, with 0 where the score would be.
  m_Session.ForwardKeyMessage();
  m_Session.StartPlay();
  m_Session.GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);
  ASSERT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].nValue, 0);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].nReason, GAME_OVER_RESIGNED);
}

TEST_F(ActionSessionTest, CreateInitsTheGameAndCopiesTheSetup) {
  Create(GAME_TYPE_BLOCKS, false, 900);
  EXPECT_EQ(Stub()->m_nInits, 1);
  EXPECT_STREQ(m_Session.GetGameTitle(), "Blocks Down Game");
  EXPECT_EQ(m_Session.GetGameKind(), GAME_TYPE_BLOCKS);
  EXPECT_EQ(m_Session.GetTimeLimit(), 900);
  EXPECT_EQ(m_Session.GetPlayerRecord()->m_strName, "Player");
  m_Session.ForwardKeyMessage();
  EXPECT_EQ(Stub()->m_nKeyMessages, 1);
  EXPECT_TRUE(m_Fakes.ui.m_arrFailedChecks.empty());
}

TEST_F(ActionSessionTest, OfflineTheGamesOwnEndOpensTheWindowExactlyOnce) {
  Create(GAME_TYPE_BLOCKS, false);
  m_Session.StartPlay();
  m_Session.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  m_Fakes.timers.Fire(0);  // a callback under way: too late, the game over set the word idle
  m_Fakes.NextFrame();
  // A second local end is refused: the first reason stays, no second window opens, and the failed
  // check is recorded by its text.
  m_Session.GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER}));
  EXPECT_EQ(m_Session.GetGameOverReason(), GAME_OVER_FINISHED);
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_IDLE);
  EXPECT_TRUE(m_Fakes.lobby.m_arrSent.empty());
  EXPECT_EQ(m_Fakes.ui.m_arrFailedChecks, (std::vector<std::string>{"!m_bGameOver"}));
}

TEST_F(ActionSessionTest, TimeLimitEndsThePlayOnTheMainThreadWithTimeout) {
  Create(GAME_TYPE_BLOCKS, false);
  m_Session.StartPlay();
  ASSERT_EQ(m_Fakes.timers.CreatedCount(), 1u);
  // The default of 1200 seconds times 1000 gives 1200000 milliseconds.
  EXPECT_EQ(m_Fakes.timers.At(0).nMilliseconds, 1200000u);
  m_Fakes.Advance(1200000);
  m_Fakes.Fire();
  // The timer's callback only leaves TIMER_EXPIRED behind. The game is stopped and the reason set
  // in the next frame, so the callback itself never touches the game.
  EXPECT_FALSE(m_Session.IsGameOver());
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_EXPIRED);
  m_Fakes.NextFrame();
  EXPECT_TRUE(m_Session.IsGameOver());
  EXPECT_EQ(m_Session.GetGameOverReason(), GAME_OVER_TIMEOUT);
  EXPECT_EQ(Stub()->m_nStops, 1);
  EXPECT_EQ(m_Session.GetTimeLimit(), 0);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened.size(), 1u);
}

TEST_F(ActionSessionTest, NetworkSendsTheResultOnceAndOpensOnlyOnTheLobbysAnswer) {
  Create(GAME_TYPE_BLOCKS, true);
  m_Session.StartPlay();
  m_Session.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  EXPECT_TRUE(m_Fakes.ui.m_arrOpened.empty());
  ASSERT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  // The score comes first, low byte first: 0x39, 0x30. The other 18 bytes are 0 for this result.
  const std::array<uint8_t, 20> arrExpected = {0x39, 0x30, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0,    0,    0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].Encode(), arrExpected);

  m_Session.GameOver(GAME_OVER_RESIGNED, 0, false, nullptr);  // e.g. the exit window afterwards
  EXPECT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);

  const uint32_t arrExtra[3] = {1, 2, 3};
  // The third argument marks a notice from the lobby. It is accepted although the play has already
  // ended locally, and it is what opens the window.
  m_Session.GameOver(GAME_OVER_FINISHED, 12345, true, arrExtra);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER}));
  m_Session.GameOver(GAME_OVER_TERMINATED, 0, true, arrExtra);
  EXPECT_EQ(m_Fakes.ui.m_arrOpened.size(), 1u) << "a third notice no longer opens it";
  // A later notice still replaces the reason, even though the window is not opened again.
  EXPECT_EQ(m_Session.GetGameOverReason(), GAME_OVER_TERMINATED);
}

TEST_F(ActionSessionTest, ALobbyNoticeFirstOpensTheWindowAndSendsNothing) {
  Create(GAME_TYPE_BLOCKS, true);
  m_Session.StartPlay();
  // With no local end before it, the notice alone ends the play: the window opens at once and
  // there is no result to send.
  m_Session.GameOver(GAME_OVER_DISCONNECTED, 0, true, nullptr);
  EXPECT_TRUE(m_Fakes.lobby.m_arrSent.empty());
  EXPECT_EQ(m_Fakes.ui.m_arrOpened, (std::vector<int32_t>{WND_GAME_OVER}));
  EXPECT_EQ(m_Session.GetGameOverReason(), GAME_OVER_DISCONNECTED);
}

TEST_F(ActionSessionTest, StartPlayTwiceIsReportedAndZeroSecondsNeverEndsByTime) {
  Create(GAME_TYPE_BLOCKS, false, 0);
  m_Session.StartPlay();
  m_Session.StartPlay();
  EXPECT_EQ(m_Fakes.ui.m_arrFailedChecks, (std::vector<std::string>{"!m_bGameStarted"}));
  EXPECT_EQ(m_Session.GetTimerState(), TIMER_STARTED);
  m_Fakes.Fire();
  m_Fakes.NextFrame();
  // A limit of 0 creates no timer at all, though the state still reads TIMER_STARTED.
  EXPECT_EQ(m_Fakes.timers.CreatedCount(), 0u);
  EXPECT_FALSE(m_Session.IsGameOver());
}

}  // namespace
