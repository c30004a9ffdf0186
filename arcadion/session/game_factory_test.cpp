// The factory makes each action game for its kind, and the session plays Columns and Gems
// through it to the end their own rules set.
#include "arcadion/session/game_factory.h"

#include <gtest/gtest.h>

#include "arcadion/action/fake_action_host.h"
#include "arcadion/columns/columns_game.h"
#include "arcadion/gems/gems_game.h"
#include "engine/session_core/session_fakes.h"

namespace {

TEST(ActionGameFactory, MakesBlocksColumnsAndGemsAndNothingElse) {
  FakeActionHost host;
  const struct {
    uint32_t nKind;
    const char* szName;
    int32_t nSplash;
  } ARR_GAMES[] = {{21, "Blocks Down Game", 135}, {22, "Columns Game", 136}, {28, "Jumbelo!", 138}};
  for (const auto& g : ARR_GAMES) {
    const std::unique_ptr<ActionGame> pGame = MakeActionGame(g.nKind, host);
    ASSERT_NE(pGame, nullptr) << g.nKind;
    EXPECT_EQ(pGame->GetKind(), g.nKind);
    EXPECT_EQ(pGame->GetName(), g.szName);
    EXPECT_EQ(pGame->GetSplashBitmapId(), g.nSplash);
  }
  // The neighbours 20, 23, 27 and 29 would expose a range test where exact kinds are meant.
  for (uint32_t nKind : {0u, 5u, 20u, 23u, 27u, 29u})
    EXPECT_EQ(MakeActionGame(nKind, host), nullptr) << nKind;
}

// The parts of the action host that belong to the session go to it.
class SessionActionHost : public FakeActionHost {
 public:
  void AddScore(int32_t nPoints) override { m_pSession->AddScore(nPoints); }
  // Passed on as the game's own end, not a network message, so in network mode the session sends
  // the score.
  void GameOver(uint32_t nReason) override { m_pSession->GameOver(nReason, 0, false, nullptr); }
  uint32_t GetStartTime() override { return m_pSession->GetStartTime(); }
  uint32_t GetTimeLimit() override { return static_cast<uint32_t>(m_pSession->GetTimeLimit()); }
  Game* m_pSession = nullptr;
};

class FactorySessionTest : public ::testing::Test {
 protected:
  void Create(uint32_t nKind) {
    // Comes before CreateGame, since the host's overrides need the session as soon as the game
    // calls them.
    m_Host.m_pSession = &m_Session;
    m_Host.m_fnRandom = [this] {
      // A linear congruential generator that wraps at 32 bits and yields 0 to 32767. From seed 5
      // the state becomes 3601076, and shifting it by 16 gives 54 as the first draw, so every run
      // plays the same pieces.
      return static_cast<int32_t>((m_nSeed = m_nSeed * 214013u + 2531011u) >> 16 & 0x7FFF);
    };
    m_Fakes.lobby.m_bNetMode = true;
    SessionSetup setup;
    setup.nGameKind = nKind;
    setup.nSecondsPerGame = 1200;
    m_Session.CreateGame(setup);
    m_Session.StartPlay();
  }

  uint32_t m_nSeed = 5;
  SessionFakes m_Fakes;
  SessionActionHost m_Host;
  // Declared last because its initialiser uses the fakes and the host. Members are destroyed in
  // reverse order, so the session also goes before the host its factory refers to.
  Game m_Session{m_Fakes.Services(), MakeActionGameFactory(m_Host)};
};

TEST_F(FactorySessionTest, ColumnsEndsWhenTheMiddleColumnIsFullAndSendsItsScore) {
  Create(GAME_TYPE_COLUMNS);
  // The cast is unchecked; it holds because the factory makes a ColumnsGame for this kind.
  auto* pColumns = static_cast<ColumnsGame*>(m_Session.GetGame());
  ASSERT_EQ(pColumns->GetState(), COLUMNS_STARTING);
  // Each round moves the clock half a second and forwards a full press and release, so the next
  // round's press is a new one. The cap ends the loop if the rules never do.
  for (int i = 0; i < 2000 && !m_Session.IsGameOver(); ++i) {
    m_Host.m_dwNow += 500;
    m_Host.m_Keys.SetDown(KEY_SPACE, true);
    m_Session.ForwardKeyMessage();
    m_Host.m_Keys.SetDown(KEY_SPACE, false);
    m_Session.ForwardKeyMessage();
    pColumns->Update(0.016f);
  }
  ASSERT_TRUE(m_Session.IsGameOver());
  EXPECT_EQ(pColumns->GetState(), COLUMNS_OVER);
  ASSERT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_GT(pColumns->GetScore(), 0);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent[0].nValue, pColumns->GetScore());
  EXPECT_EQ(m_Session.GetPlayerRecord()->m_nScore, pColumns->GetScore());
}

TEST_F(FactorySessionTest, GemsEndsWhenTheBarRunsOutAndPlaysTheClosingSweep) {
  Create(GAME_TYPE_GEMS);
  auto* pGems = static_cast<GemsGame*>(m_Session.GetGame());
  ASSERT_EQ(pGems->GetState(), GEMS_PLAYING);
  // No swap is made, so nothing refills the bar. A half bar at level 1 drains in 60 s, about 120
  // steps of 0.5 s, which fits within the 200 rounds and stays far below the 1200 s limit.
  for (int i = 0; i < 200 && !m_Session.IsGameOver(); ++i) {
    m_Host.m_dwNow += 500;
    pGems->Update(0.5f);
  }
  ASSERT_TRUE(m_Session.IsGameOver());
  EXPECT_EQ(m_Session.GetGameOverReason(), GAME_OVER_FINISHED);
  EXPECT_EQ(pGems->GetState(), GEMS_STOPPED);
  EXPECT_EQ(m_Fakes.lobby.m_arrSent.size(), 1u);
  // The closing sweep is still queued when the game stops: the animations end 2180 ms ahead of the
  // animation clock.
  EXPECT_EQ(pGems->GetAnimEnd() - pGems->GetAnimClock(), 2180u);
}

}  // namespace
