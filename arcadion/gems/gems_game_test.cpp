// Gems rules on a fixed clock: swaps and refused swaps, Jokers, pots, the bar, levels,
// hints, the idle show, the heartbeat, the end, and the animation clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "arcadion/action/action_sounds.h"
#include "arcadion/gems/gems_fixture.h"

namespace {

// Searches all the sounds the host has recorded so far, so it tells that a sound was played at
// some point, not when or how often.
bool Played(const FakeActionHost& host, int32_t nSound) {
  return std::find(host.m_arrSounds.begin(), host.m_arrSounds.end(), nSound) !=
         host.m_arrSounds.end();
}

TEST_F(GemsTest, InitDealsAFieldWithoutRunsThatOffersAMove) {
  GemsGame game(m_Host, &m_View);
  game.Init();
  GemMarks mapMarks;
  EXPECT_EQ(FindRuns(game.GetField(), {}, mapMarks), 0);
  // Init deals again until FindHint succeeds, and that same call fills in the hint, so a fresh
  // game has one before its first frame.
  EXPECT_TRUE(IsCell(game.GetHint()));
  EXPECT_EQ(game.GetState(), GEMS_PLAYING);
  EXPECT_EQ(game.GetTally().GetProgress(), 0.5f);
  // The fixture's game shares m_View and was initialised first, so the Init above brings the count
  // to two.
  EXPECT_EQ(m_View.m_nIdleShows, 2) << "each Init starts the idle show";
  EXPECT_EQ(game.GetKind(), 28u);
  EXPECT_EQ(game.GetName(), "Jumbelo!");
  EXPECT_EQ(game.GetSplashBitmapId(), 138);
}

TEST_F(GemsTest, ASwapWithoutARunIsUndoneAndTheSelectionMovesToItsTarget) {
  // This must be a copy: GetField returns a reference to the live field, which would compare equal
  // to itself after the clicks.
  const CellField before = m_Game.GetField();
  Click({2, 2});
  EXPECT_EQ(m_Game.GetSelected(), (CellPos{2, 2}));
  Click({3, 2});
  for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
    for (int32_t x = 0; x < GEMS_WIDTH; ++x) ASSERT_EQ(At(x, y), before.CellAt(x, y).nKind);
  EXPECT_EQ(m_Host.m_arrSoundCalls, (std::vector<SoundCall>{{SOUND_WHISH, 1.0f, 0, false},
                                                            {SOUND_WHISH, 1.0f, 150, false}}));
  EXPECT_EQ(m_Game.GetSelected(), (CellPos{3, 2}));
  // The swap and its reversal take 200 ms each, and with nothing collected no further step is
  // queued.
  EXPECT_EQ(m_Game.GetAnimEnd(), 400u);
  EXPECT_EQ(StepTypes(), (std::vector<uint32_t>{ANIM_SWAP, ANIM_SWAP}));
}

// Two Sevens in row 0 and a third above the gap: dragging it down makes the run, and the
// swap cell takes the Joker the Sevens leave.
TEST_F(GemsTest, ADragIntoARunCollectsItAndTheSwapCellKeepsTheJoker) {
  Put(0, 0, GEM_SEVEN), Put(1, 0, GEM_SEVEN), Put(2, 1, GEM_SEVEN);
  // Three Sevens are matched but the Joker keeps one of the cells, so two pieces are drawn. They
  // enter at the top, row 7, of columns 0 and 1.
  Refill({GEM_CROWN, GEM_HORSESHOE});
  Drag({2, 1}, {2, 0});
  EXPECT_EQ(At(2, 0), GEM_JOKER);
  EXPECT_EQ(At(0, 7), GEM_CROWN);
  EXPECT_EQ(At(1, 7), GEM_HORSESHOE);
  EXPECT_EQ(m_Game.GetTally().GetPendingPoints(), 25u + 25u + 50u);
  EXPECT_EQ(m_Game.GetSelected(), NO_CELL);
  EXPECT_EQ(StepTypes(), (std::vector<uint32_t>{ANIM_SWAP, ANIM_FLIP, ANIM_REMOVE, ANIM_MOVE}));
  EXPECT_EQ(m_Game.GetAnimEnd(), 200u + 500u + 200u + 200u);
  EXPECT_EQ(m_Host.m_arrSoundCalls.back(), (SoundCall{SOUND_BLOOP, 1.0f, 450, false}))
      << "in the middle of the coin step, 200 to 700 ms";
  // Until now the 100 points are only pending. StepRules counts them into the score once the
  // animation clock has reached its end, here after 1100 ms.
  RunAnimations();
  EXPECT_EQ(m_Game.GetScore(), 100);
  EXPECT_EQ(m_Host.m_nScore, 100);
  EXPECT_EQ(m_Game.GetTally().GetGemsCollected(), 3u);
  // The Joker left on the field counts as a move for FindHint, so the check goes on to CollectRuns
  // instead of ending the game, and its false result clears the flag.
  EXPECT_FALSE(m_Game.IsCascadeCheckDue()) << "the check found nothing more";
}

TEST_F(GemsTest, AJokerMayMoveWithoutARun) {
  Put(4, 4, GEM_JOKER);
  Click({4, 4});
  Click({5, 4});
  EXPECT_EQ(At(5, 4), GEM_JOKER);
  // With no run the swap stands but collects nothing: one whish instead of two, and a single 200
  // ms step.
  EXPECT_EQ(m_Game.GetTally().GetPendingGems(), 0u);
  EXPECT_EQ(m_Host.m_arrSounds, (std::vector<int32_t>{SOUND_WHISH}));
  EXPECT_EQ(m_Game.GetAnimEnd(), 200u);
}

TEST_F(GemsTest, AMovedJokerIsCollectedAsACoinWhenTheSwapMakesARun) {
  // The swap brings the third Seven down to (2, 0) and lifts the old Joker to (2, 1). The old
  // Joker is collected along with the three Sevens, which makes four gems.
  Put(0, 0, GEM_SEVEN), Put(1, 0, GEM_SEVEN), Put(2, 0, GEM_JOKER), Put(2, 1, GEM_SEVEN);
  Refill({GEM_CROWN, GEM_HORSESHOE, GEM_CLOVER});
  Click({2, 1});
  Click({2, 0});
  EXPECT_EQ(m_Game.GetTally().GetPendingGems(), 4u);
  EXPECT_EQ(m_Game.GetTally().GetPendingPoints(), 25u + 25u + 50u + 50u);
  EXPECT_EQ(At(2, 0), GEM_JOKER) << "the Sevens' new Joker";
  EXPECT_EQ(At(2, 7), GEM_CLOVER) << "the moved Joker went";
}

// A pot in the top row has nothing above it: it scores nothing, plays no sound 6 and gives
// way to one new piece; on a field without moves the next check ends the game.
TEST_F(GemsTest, ATopRowPotOnlyMakesWayAndAFieldWithoutMovesEndsTheGame) {
  Put(4, 7, GEM_POT_EMPTY);
  Refill({GEM_CROWN});
  Click({4, 7});
  EXPECT_EQ(m_Game.GetTally().GetPendingGems(), 0u);
  EXPECT_FALSE(Played(m_Host, SOUND_CASH));
  EXPECT_EQ(At(4, 7), GEM_CROWN);
  EXPECT_TRUE(m_Game.IsCascadeCheckDue());
  // The check waits for the animations to end. FindHint then fails, the game reports GameOver to
  // the host, and the state changes when Stop is called.
  RunAnimations();
  EXPECT_EQ(m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
  EXPECT_EQ(m_Game.GetState(), GEMS_STOPPED);
  EXPECT_EQ(m_Game.GetScore(), 0);
}

TEST_F(GemsTest, APotInTheBottomRowSwallowsItsColumnCoinByCoin) {
  Put(3, 0, GEM_POT_EMPTY);
  Refill({4, 5, 6, 7, 4, 5, 6, 7});
  const int32_t nDraws = m_Host.m_nRandomDraws;
  Click({3, 0});
  EXPECT_EQ(m_Host.m_nRandomDraws - nDraws, 8)
      << "seven pieces for the column, one for the pot's cell";
  EXPECT_EQ(m_Game.GetTally().GetPendingGems(), 7u);
  EXPECT_EQ(m_Game.GetTally().GetPendingPoints(), 70u);
  EXPECT_TRUE(Played(m_Host, SOUND_CASH));
  std::vector<int32_t> arrPotStages;
  for (const GemsAnimStep& step : m_Game.GetQueue().GetSteps())
    if (step.nType == ANIM_POT_FILL) arrPotStages.push_back(step.snapshot.CellAt(3, 0).nKind);
  // The pot fills through four stages, then alternates between the third and fourth for as long as
  // coins keep coming.
  EXPECT_EQ(arrPotStages, (std::vector<int32_t>{GEM_POT_GOLD_01, GEM_POT_GOLD_02, GEM_POT_GOLD_03,
                                                GEM_POT_GOLD_04, GEM_POT_GOLD_03, GEM_POT_GOLD_04,
                                                GEM_POT_GOLD_03}));
  // The scripted pieces repeat 4, 5, 6, 7 and fill the column from the bottom up, so row 5 holds 4
  // + 5 % 4 = 5.
  for (int32_t y = 0; y < GEMS_HEIGHT; ++y) EXPECT_EQ(At(3, y), 4 + y % 4) << "row " << y;
  EXPECT_EQ(m_Game.GetAnimEnd(), 900u + 7u * 200u + 200u + 200u);
}

TEST_F(GemsTest, TheBarDrainsFromTheFirstFrameButNotWhileAnimationsRun) {
  Frame(1.0f);
  EXPECT_NEAR(m_Game.GetTally().GetProgress(), 0.5f - 1.0f / 120.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m_View.m_fShownProgress, m_Game.GetTally().GetProgress());
  Click({2, 2});
  Click({3, 2});  // refused: 400 ms of animation
  const float fHeld = m_Game.GetTally().GetProgress();
  // Three frames make 300 of the 400 ms, so StepRules does not run and the bar holds. These frames
  // draw animations, which leaves the idle count at one.
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_EQ(m_Game.GetTally().GetProgress(), fHeld);
  EXPECT_EQ(m_View.m_nIdleDraws, 1);
  // The clock advances before the rules are tested, so the frame that reaches 400 ms already
  // drains the bar.
  Frame(0.1f);
  EXPECT_TRUE(m_Game.AnimationsEnded());
  EXPECT_LT(m_Game.GetTally().GetProgress(), fHeld);
}

TEST_F(GemsTest, AFullBarRaisesTheLevelOncePerStep) {
  m_Game.GetTally().SetProgress(2.0f);
  Frame();
  EXPECT_EQ(m_Game.GetTally().GetLevel(), 2u);
  // Levelling up sets the bar back to one half and drops the excess, so a bar of 2.0 does not give
  // a second level on the next frame.
  EXPECT_EQ(m_Game.GetTally().GetProgress(), 0.5f);
  EXPECT_TRUE(Played(m_Host, SOUND_ZING));
  EXPECT_EQ(m_Host.m_arrPopups, (std::vector<int32_t>{PANE_NEXT_LEVEL}));
}

TEST_F(GemsTest, AnEmptyBarEndsTheGameAndOnlyTheFunctionKeysActAfterIt) {
  m_Game.GetTally().SetProgress(0.001f);
  // One second drains about 0.0083, more than the 0.001 left, so progress falls below zero.
  Frame(1.0f);
  ASSERT_EQ(m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
  EXPECT_EQ(m_Game.GetState(), GEMS_STOPPED);
  EXPECT_EQ(m_Host.m_arrSounds.back(), SOUND_SHOT_TIMEOUT);
  EXPECT_EQ(m_Game.GetAnimEnd(), 2180u);
  Put(4, 4, GEM_POT_EMPTY);
  Click({4, 4});
  Click({5, 5});
  Click({5, 4});
  EXPECT_EQ(At(4, 4), GEM_POT_EMPTY);
  EXPECT_EQ(m_Game.GetSelected(), NO_CELL);
  Click(NO_CELL);
  m_Host.m_Keys.SetDown(KEY_F3, true);
  m_Host.m_Keys.SetDown(KEY_F6, true);
  m_Game.OnKeyMessage();
  EXPECT_EQ(m_View.m_nCameraPresets, 1);
  EXPECT_TRUE(m_Host.m_bMuted);
  // Fifty frames of 50 ms make 2500 ms, enough to run past the end of the sweep at 2180.
  for (int i = 0; i < 50; ++i) Frame(0.05f);
  EXPECT_EQ(m_Game.GetAnimClock(), 2180u) << "the sweep plays out and the clock stops at its end";
  EXPECT_EQ(m_View.m_nStoppedSteps, 50);
  EXPECT_EQ(m_Host.m_arrGameOvers.size(), 1u);
}

TEST_F(GemsTest, AverageGemsPerMinuteIsTruncated) {
  GemMarks mapMarks;
  // The marks are keyed by cell, so the thirty coins need distinct cells: ten in each of rows 0 to
  // 2.
  for (int32_t i = 0; i < 30; ++i) mapMarks[{i % 10, i / 10}] = GEM_COIN_10;
  m_Game.GetTally().AddMatches(mapMarks);
  m_Game.GetTally().Update(0.0f);
  // The rate uses the time since the start: 30 gems in 90 s give 20 a minute.
  m_Host.m_dwNow = m_Host.m_dwStart + 90000;
  std::string strScore;
  EXPECT_EQ(m_Game.GetResultText(strScore),
            "\r\nFinished on Level: 1\r\nTotal Gems Collected: 30\r\nAverage Gems/Min: 20");
  EXPECT_EQ(strScore, "Total Score: 300");
}

// The hint comes 15 s after the last accepted move and every 15 s after; the idle show
// 20 s after the last click or swap attempt. Also across the tick counter's wrap.
TEST_F(GemsTest, HintAndIdleShowFollowTheirDelays) {
  // The second start lies 16384 ms before the 32-bit counter wraps, so the first hint comes before
  // the wrap and the first timed idle show after it.
  for (uint32_t dwStart : {1000000u, 0xFFFFC000u}) {
    RecordingGemsView view;
    GemsGame game(m_Host, &view);
    // The clock is set before Init, which stamps all four timer ticks from it.
    m_Host.m_dwNow = dwStart;
    game.Init();
    auto At = [&](uint32_t dwMs) {
      m_Host.m_dwNow = dwStart + dwMs;
      game.Update(0.016f);
    };
    // The delays are compared with a strict greater-than, so nothing happens at exactly 15000 ms,
    // but it does one millisecond later.
    At(15000);
    EXPECT_TRUE(view.m_arrHints.empty());
    At(15001);
    EXPECT_EQ(view.m_arrHints, std::vector<CellPos>{game.GetHint()});
    At(20000);
    EXPECT_EQ(view.m_nIdleShows, 1) << "the one Init started";
    At(20001);
    EXPECT_EQ(view.m_nIdleShows, 2);
    At(25000);
    view.m_ptPointer = {0, 0};
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, true);
    game.OnKeyMessage();
    m_Host.m_Keys.SetDown(KEY_MOUSE_LEFT, false);
    // The second message, with the button up, completes the click. The press selected a cell and
    // reset the idle delay, but not the hint delay.
    game.OnKeyMessage();
    At(30001);
    EXPECT_EQ(view.m_arrHints.size(), 1u);
    At(30002);
    EXPECT_EQ(view.m_arrHints.size(), 2u) << "no move was accepted: again 15 s after the last hint";
    // Counted from the show at 20001 the next would have been due at 40002; the click at 25000
    // moves it to 45001.
    At(45000);
    EXPECT_EQ(view.m_nIdleShows, 2) << "20 s after the click, not after the last show";
    At(45001);
    EXPECT_EQ(view.m_nIdleShows, 3);
  }
}

TEST_F(GemsTest, TheHeartbeatGrowsAsTheBarEmptiesAndOverTheLastTwentySeconds) {
  m_Game.GetTally().SetProgress(0.1f);
  m_Game.Update(0.0f);
  ASSERT_FALSE(m_Host.m_arrSoundCalls.empty());
  EXPECT_EQ(m_Host.m_arrSoundCalls.back().nSound, SOUND_HEART);
  // Below 0.2 the volume is 1 - progress * 0.5 / 0.2, so 0.1 gives 0.75. The zero-length frame
  // keeps the bar from draining.
  EXPECT_NEAR(m_Host.m_arrSoundCalls.back().fVolume, 0.75f, 1e-6f);
  EXPECT_TRUE(m_Host.m_arrSoundCalls.back().bLoop);
  m_Game.GetTally().SetProgress(0.5f);
  m_Host.m_dwNow = m_Host.m_dwStart + 1200000 - 10000;
  m_Game.Update(0.0f);
  // With the bar at one half only time counts: 10 s left gives 1 - 10000 / 20000 = 0.5. The loop
  // is already playing, so its volume is changed instead of starting it again.
  EXPECT_NEAR(m_Host.m_mapVolumes[SOUND_HEART], 0.5f, 1e-6f);
  m_Host.m_dwNow = m_Host.m_dwStart + 1000;
  m_Game.Update(0.0f);
  EXPECT_FALSE(m_Host.IsSoundPlaying(SOUND_HEART));
  m_Host.m_dwStart = 0;  // play has not begun
  // Taken as elapsed time, this would leave 10 s and a volume of 0.5; the start time of zero keeps
  // the time limit out of it.
  m_Host.m_dwNow = 1200000 - 10000;
  m_Game.Update(0.0f);
  EXPECT_FALSE(m_Host.IsSoundPlaying(SOUND_HEART));
}

// Frames shorter than a millisecond still move the animation clock, and a frame of no
// time leaves it.
TEST_F(GemsTest, TheAnimationClockKeepsFractionsOfAMillisecond) {
  Click({2, 2});
  Click({3, 2});
  m_Game.Update(0.0f);
  EXPECT_EQ(m_Game.GetAnimClock(), 0u);
  // Each frame is 0.4 ms: the first two add no whole millisecond, the third reaches 1.2, counts
  // one and carries 0.2.
  for (int i = 0; i < 500; ++i) m_Game.Update(0.0004f);
  // The tolerance allows for 0.0004 having no exact float value, which can shift a whole
  // millisecond to the next frame.
  EXPECT_NEAR(m_Game.GetAnimClock(), 200u, 1u);
  // These frames add up to 400 ms with about 200 left, so the clock must stop at the end of the
  // queue.
  for (int i = 0; i < 1000; ++i) m_Game.Update(0.0004f);
  EXPECT_EQ(m_Game.GetAnimClock(), 400u);
  EXPECT_TRUE(m_Game.AnimationsEnded());
}

TEST_F(GemsTest, CommandsThreeZeroToThreeThreeDoNothingInGems) {
  // OnCommand acts on two command values and ignores the rest, so neither a setting nor the camera
  // changes.
  for (int32_t nCommand : {30, 31, 33}) m_Game.OnCommand(nCommand);
  EXPECT_TRUE(m_Host.m_mapSettings.empty());
  EXPECT_EQ(m_View.m_nCameraPresets, 0);
  m_Game.OnCommand(CMD_NEXT_CAMERA_PRESET);
  m_Game.OnCommand(CMD_TOGGLE_MUTE);
  EXPECT_EQ(m_View.m_nCameraPresets, 1);
  EXPECT_EQ(m_Host.m_mapSettings[PROP_SND_MUTE], 1u);
}

}  // namespace
