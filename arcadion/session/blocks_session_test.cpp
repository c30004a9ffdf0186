// Blocks played through the session: the game's own end sends the score it has then.
#include <gtest/gtest.h>

#include "arcadion/blocks/blocks_fixture.h"
#include "arcadion/blocks/blocks_game.h"
#include "arcadion/session/game.h"
#include "engine/session_core/session_fakes.h"

namespace {

// The parts of the action host that belong to the session go to it.
class SessionActionHost : public FakeActionHost {
 public:
  void AddScore(int32_t nPoints) override { m_pSession->AddScore(nPoints); }
  // The false marks this as the game's own end, so the session takes the path that sends a result.
  // The 0 is not used there: the session asks the game object for its score.
  void GameOver(uint32_t nReason) override { m_pSession->GameOver(nReason, 0, false, nullptr); }
  uint32_t GetStartTime() override { return m_pSession->GetStartTime(); }
  // Must be set before CreateGame, because the overrides dereference it without a test.
  Game* m_pSession = nullptr;
};

TEST(BlocksSession, GameEndByTheRulesSendsTheScoreKeepersScoreOnce) {
  SessionFakes fakes;
  // Only in network mode does the session send a result; offline it would open the closing window
  // instead.
  fakes.lobby.m_bNetMode = true;
  SessionActionHost host;
  BlocksGame* pBlocks = nullptr;
  Game session(fakes.Services(), [&](uint32_t nKind) -> std::unique_ptr<ActionGame> {
    if (nKind != GAME_TYPE_BLOCKS) return nullptr;
    auto pGame = std::make_unique<BlocksGame>(host, nullptr);
    // The session owns the game; this pointer is just for looking at it and is valid while the
    // session keeps that object.
    pBlocks = pGame.get();
    return pGame;
  });
  host.m_pSession = &session;
  SessionSetup setup;
  setup.nGameKind = GAME_TYPE_BLOCKS;
  setup.nSecondsPerGame = 1200;
  session.CreateGame(setup);
  ASSERT_EQ(pBlocks->GetState(), BLOCKS_STARTING);
  session.StartPlay();

  // The cap of 300 rounds keeps a game that never ends from hanging the test; the assertion after
  // the loop then fails instead.
  for (int i = 0; i < 300 && !session.IsGameOver(); ++i) {
    host.m_dwNow += 1000;
    host.m_Keys.SetDown(KEY_SPACE, true);
    session.ForwardKeyMessage();
    host.m_Keys.SetDown(KEY_SPACE, false);
    session.ForwardKeyMessage();
    pBlocks->Update(0.016f);
  }
  ASSERT_TRUE(session.IsGameOver());
  EXPECT_EQ(pBlocks->GetState(), BLOCKS_OVER);
  ASSERT_EQ(fakes.lobby.m_arrSent.size(), 1u);
  EXPECT_GT(pBlocks->GetScore(), 0);
  // The sent value comes from the game's GetScore, while the record gets its points through
  // AddScore, so these two checks show that both routes agree.
  EXPECT_EQ(fakes.lobby.m_arrSent[0].nValue, pBlocks->GetScore());
  EXPECT_EQ(session.GetPlayerRecord()->m_nScore, pBlocks->GetScore());
  EXPECT_EQ(fakes.lobby.m_arrSent[0].nReason, GAME_OVER_FINISHED);
  EXPECT_EQ(session.GetTimerState(), TIMER_IDLE);
}

}  // namespace
