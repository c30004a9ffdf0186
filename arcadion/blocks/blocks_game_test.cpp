/*
 * Plays Blocks through its public calls on a fake host, with a clock moved by hand and piece kinds
 * scripted in advance. StartWith brings a game to its first falling piece, then Tap and Frame feed
 * keys and time, and the tests compare state, cells and score. Exact times matter, because the
 * rules act on elapsed milliseconds: many tests step one millisecond at a time to find the moment
 * of a change. The fixture's game and host are shared within a test, so score checks after a setup
 * use differences.
 */
#include "arcadion/blocks/blocks_game.h"

#include <gtest/gtest.h>

#include "arcadion/blocks/blocks_fixture.h"

namespace {

TEST_F(BlocksTest, InitStartsOnLevelOneAndTheFourthRollLetsTheFirstPieceIn) {
  m_Host.m_arrRandom = {PIECE_T, PIECE_O, PIECE_S, PIECE_Z};
  m_Game.Init();
  EXPECT_EQ(m_Game.GetState(), BLOCKS_STARTING);
  EXPECT_EQ(m_Game.GetScoreKeeper().GetLevel(), 1);
  EXPECT_EQ(m_Host.m_arrPopups, (std::vector<int32_t>{PANE_NEXT_LEVEL}));
  EXPECT_EQ(m_Game.GetSpeeds().dwFall, 949u);
  Frame();  // the first roll is due at once
  Frame(1999);
  EXPECT_EQ(m_Host.m_nRandomDraws, 1) << "rolls come every 2000 ms";
  Frame(1);
  Frame(2000);
  // Three rolls have only moved the T to the front of the queue. The fourth lets it in, and the
  // spawn draws the Z that refills the last place.
  EXPECT_EQ(m_Game.GetState(), BLOCKS_STARTING);
  Frame(2000);
  EXPECT_EQ(m_Game.GetState(), BLOCKS_FALLING);
  EXPECT_EQ(m_Game.GetPiece().GetPieceKind(), PIECE_T);
  EXPECT_EQ(
      (std::vector<int32_t>(std::begin(m_Game.GetNextKinds()), std::end(m_Game.GetNextKinds()))),
      (std::vector<int32_t>{PIECE_O, PIECE_S, PIECE_Z}));
  EXPECT_EQ(m_Game.GetY(), 1) << "the first fall step is due as the piece enters";
  EXPECT_TRUE(m_Game.GetGhost().bValid);
  EXPECT_EQ(m_Game.GetGhost().y, 22);
}

TEST_F(BlocksTest, SpawnColumnsFollowThePieceSize) {
  struct Case {
    int32_t nKind, nX;
  };
  for (const Case c : {Case{PIECE_I, 4}, Case{PIECE_O, 5}, Case{PIECE_T, 4}, Case{PIECE_L, 4}}) {
    // A fresh host and game for each case keep the queue and field of one kind from affecting the
    // next.
    FakeActionHost host;
    BlocksGame game(host, nullptr);
    host.m_arrRandom = {c.nKind};
    game.Init();
    for (int i = 0; i < 4; ++i) host.m_dwNow += 2000, game.Update(0.0f);
    EXPECT_EQ(game.GetPiece().GetPieceKind(), c.nKind);
    EXPECT_EQ(game.GetX(), c.nX) << c.nKind;
  }
}

TEST_F(BlocksTest, RotateAndRotateBackInOneStepDoNothingAndORotatesInPlace) {
  StartWith({PIECE_T});
  const auto arrBefore = PieceCells();
  // Both keys go down before the single input step, so it sees both turns pressed and performs
  // neither.
  m_Host.m_Keys.SetDown(KEY_UP, true);
  m_Host.m_Keys.SetDown(KEY_CTRL, true);
  m_Game.OnKeyMessage();
  EXPECT_EQ(PieceCells(), arrBefore);
  EXPECT_EQ(m_Game.GetPiece().GetRotation(), 0);

  StartWith({PIECE_O});
  const auto arrO = PieceCells();
  const int32_t nX = m_Game.GetX(), nY = m_Game.GetY();
  Tap(KEY_UP);
  EXPECT_EQ(PieceCells(), arrO);
  EXPECT_EQ(m_Game.GetX(), nX);
  EXPECT_EQ(m_Game.GetY(), nY);
}

TEST_F(BlocksTest, WallKickShiftsAwayFromTheWallOrUndoesTheTurn) {
  StartWith({PIECE_I});
  Tap(KEY_UP);  // vertical in column 5
  for (int i = 0; i < 6; ++i) Tap(KEY_LEFT);
  ASSERT_EQ(m_Game.GetX(), -1) << "vertical I against the left wall";
  // The turn gives x = 0 with the cells in columns 0 to 3 of row 2. Column 0 is wall, so the kick
  // tries one to the right and finds columns 1 to 4 free.
  Tap(KEY_UP);  // horizontal would cover the wall column: kicked one to the right
  EXPECT_EQ(m_Game.GetPiece().GetRotation(), 2);
  EXPECT_EQ(PieceCells(), (std::vector<std::string>{"1,2", "2,2", "3,2", "4,2"}));

  StartWith({PIECE_I});
  Tap(KEY_UP);
  FillRow(m_Game.GetY() + 1, {5});  // the vertical I passes through this row in column 5
  const auto arrBefore = PieceCells();
  Tap(KEY_UP);  // no room for the horizontal I within two columns either way
  EXPECT_EQ(m_Game.GetPiece().GetRotation(), 1);
  EXPECT_EQ(PieceCells(), arrBefore);
}

TEST_F(BlocksTest, LandedPieceLocksAfterTheLockDelayWithoutMoves) {
  StartWith({PIECE_O});
  // The ghost row is one below the piece exactly when the piece rests. The fall into that row
  // counts as a move, so the lock delay runs from the time kept here.
  uint32_t dwLanded = 0;
  while (m_Game.GetGhost().y != m_Game.GetY() + 1) Frame(1), dwLanded = m_Host.m_dwNow;
  while (m_Game.GetState() == BLOCKS_FALLING) Frame(1);
  EXPECT_EQ(m_Host.m_dwNow - dwLanded, 474u);
}

TEST_F(BlocksTest, PieceKeptMovingLocksAtTheMaximumRest) {
  StartWith({PIECE_O});
  while (m_Game.GetGhost().y != m_Game.GetY() + 1) Frame(1);
  const uint32_t dwTouched = m_Host.m_dwNow;
  // The bound on i ends the loop even if the piece never locks.
  for (int i = 0; m_Game.GetState() == BLOCKS_FALLING && i < 10000; ++i) {
    // A move every 400 ms stays under the lock delay of 474 ms, so only the maximum rest, counted
    // from the first touch, can lock the piece.
    if (i % 400 == 0) Tap(i % 800 ? KEY_LEFT : KEY_RIGHT);
    Frame(1);
  }
  EXPECT_EQ(m_Host.m_dwNow - dwTouched, 4749u);
}

TEST_F(BlocksTest, FourLinesAreClearedOneAtATimeAndScoreEightHundred) {
  StartWith({PIECE_I});
  for (int32_t y = 19; y <= 22; ++y) FillRow(y, {5});
  Tap(KEY_UP);  // vertical in column 5
  Tap(KEY_SPACE);
  const int32_t nDropScore = m_Host.m_nScore;
  EXPECT_EQ(nDropScore, 2 * 18) << "hard drop from row 1 to row 19";
  Frame();
  EXPECT_EQ(m_Game.GetState(), BLOCKS_LOCKED) << "a hard-dropped piece locks at the next check";

  std::vector<std::string> arrSteps;
  // The state is logged only when it changes. Row checks and collapses alternate every 100 ms, and
  // the last collapse finds no full row, so it spawns the next piece directly at 700. The limit of
  // nine entries leaves room for an unexpected extra change to show.
  for (uint32_t t = 0; t <= 800 && arrSteps.size() < 9; ++t) {
    const uint32_t nStateBefore = m_Game.GetState();
    Frame(t ? 1 : 0);
    if (m_Game.GetState() != nStateBefore)
      arrSteps.push_back(std::to_string(t) + ":" + std::to_string(m_Game.GetState()));
  }
  EXPECT_EQ(arrSteps, (std::vector<std::string>{"0:5", "100:4", "200:5", "300:4", "400:5", "500:4",
                                                "600:5", "700:2"}));
  // The chain pays 100 + 200 + 200 + 300 at level 1.
  EXPECT_EQ(m_Host.m_nScore - nDropScore, 800);
  EXPECT_EQ(m_Game.GetScoreKeeper().GetCount(), 4);
  EXPECT_EQ(PieceCells().size(), 4u) << "only the new piece is left";
}

TEST_F(BlocksTest, SoftDropScoresOnlyRowsFallenWhileHeld) {
  StartWith({PIECE_T});
  Frame(949);
  EXPECT_EQ(m_Host.m_nScore, 0) << "a plain fall scores nothing";
  m_Host.m_Keys.SetDown(KEY_DOWN, true);
  // Each 47 ms frame is just long enough for one fast step, and a row is worth one point at level
  // 1.
  for (int i = 0; i < 5; ++i) Frame(47);
  EXPECT_EQ(m_Host.m_nScore, 5);
  m_Host.m_Keys.SetDown(KEY_DOWN, false);
  // Without the key the slow interval applies again, so 47 ms bring no fall.
  Frame(47);
  EXPECT_EQ(m_Host.m_nScore, 5);
}

TEST_F(BlocksTest, DropKeysDoNothingWhileRowsAreBeingCleared) {
  StartWith({PIECE_I});
  FillRow(22, {5});
  Tap(KEY_UP);
  Tap(KEY_SPACE);
  // The first frame locks the piece, and the second finds the full row and clears it.
  Frame();
  Frame();
  ASSERT_EQ(m_Game.GetState(), BLOCKS_CLEARING);
  const int32_t nScore = m_Host.m_nScore;
  const auto arrCells = PieceCells();
  Tap(KEY_SPACE);
  m_Host.m_Keys.SetDown(KEY_DOWN, true);
  // Fifty milliseconds are less than the collapse interval, so the game is still clearing when the
  // keys are tried.
  Frame(50);
  Tap(KEY_LEFT);
  EXPECT_EQ(m_Host.m_nScore, nScore);
  EXPECT_EQ(PieceCells(), arrCells);
}

TEST_F(BlocksTest, GameEndsOnceWhenANewPieceHasNoRoom) {
  StartWith({});  // I pieces stack up flat in columns 4..7
  for (int i = 0; i < 200 && m_Host.m_arrGameOvers.empty(); ++i) {
    Tap(KEY_SPACE);
    for (int f = 0; f < 3; ++f) Frame(100);
  }
  EXPECT_EQ(m_Host.m_arrGameOvers, (std::vector<uint32_t>{0}));
  EXPECT_EQ(m_Game.GetState(), BLOCKS_OVER);
  const int32_t nScore = m_Host.m_nScore;
  EXPECT_EQ(m_Game.GetScore(), nScore);
  // Keys and time after the end must neither report a second game over nor add points.
  for (int f = 0; f < 10; ++f) Tap(KEY_SPACE), Frame(1000);
  EXPECT_EQ(m_Host.m_arrGameOvers.size(), 1u);
  EXPECT_EQ(m_Host.m_nScore, nScore);

  m_Game.Stop();
  EXPECT_TRUE(PieceCells().empty());
  EXPECT_EQ(m_Host.m_arrSounds.back(), 0);
}

TEST_F(BlocksTest, FunctionKeysWorkInEveryStateAndStoreTheirSettings) {
  m_Game.Init();
  // Only Init has run, so no piece is falling yet. Function keys are handled before the input step
  // tests for that.
  Tap(KEY_F2);
  EXPECT_TRUE(m_Game.IsMouseMode());
  EXPECT_EQ(m_Host.m_mapSettings[PROP_BLOCKS_INPUT_MODE], 1u);
  Tap(KEY_F6);
  EXPECT_TRUE(m_Host.m_bMuted);
  EXPECT_EQ(m_Host.m_mapSettings[PROP_SND_MUTE], 1u);
  m_Game.OnCommand(CMD_TOGGLE_INPUT_MODE);
  EXPECT_FALSE(m_Game.IsMouseMode());
  EXPECT_EQ(m_Game.GetBindings(LIST_SOFT_DROP).GetBindings().size(), 2u);
}

TEST_F(BlocksTest, ResultTextCarriesLevelLinesRateAndScore) {
  std::string strScore;
  EXPECT_EQ(ResultAfterTwoMinutes(strScore),
            "\r\nFinished on Level: 1\r\nTotal Lines Removed: 0\r\nAverage Lines/Min: 0");
  EXPECT_EQ(strScore, "Total Score: 0");
  EXPECT_EQ(FormatActionResult(4, "\r\nL: ", "\r\nR: ", 30, 120000),
            "\r\nFinished on Level: 4\r\nL: 30\r\nR: 15");
  EXPECT_EQ(RatePerMinute(30, 0), 0u);
  // 100000 * 60000 is 6,000,000,000, more than 32 bits can hold, before the division by 1000
  // brings it back into range.
  EXPECT_EQ(RatePerMinute(100000, 1000), 6000000u) << "the product needs 64 bits";
}

}  // namespace
