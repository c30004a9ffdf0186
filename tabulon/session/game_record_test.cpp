/*
 * Feeds hand-built move records to a session and checks whether each is ignored, answered with the
 * client's own record, replayed as a move or loaded whole. Record makes the bytes, and the fixture
 * runs the game against a fake lobby, interface and view. A replayed move leaves the board alone
 * until EndMotions reports that the view has finished, and only then is the record's position
 * loaded. Create has to come first in a fixture test, because the other helpers read the board and
 * view it makes. The later tests cover the result that a final record reports.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/setup/setup_record.h"
#include "tabulon/board/board_types.h"
#include "tabulon/record/bgf_record.h"
#include "tabulon/session/game.h"
#include "tabulon/session/session_fakes.h"

namespace {

constexpr const char* START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -";
constexpr const char* AFTER_E4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR 0 AHah 21";

// The two times differ and only black has a capture, so a test can see that values filed by colour
// reach the right side: with white on side 1, the 250 belongs to side 1 and the N to side 0.
std::vector<uint8_t> Record(int nPly, int nActiveColour, const std::string& strFen,
                            const std::string& strAction, const std::string& strResult = "*") {
  BgfRecord record;
  record.SetInt(BGF_PLY_COUNT, nPly);
  record.SetInt(BGF_ACTIVE_COLOR, nActiveColour);
  record.SetInt(BGF_WHITE_TIME_REMAIN, 250);
  record.SetInt(BGF_BLACK_TIME_REMAIN, 280);
  record.SetString(BGF_BLACK_CAPTURED, "N");
  record.SetString(BGF_FEN, strFen);
  record.SetString(BGF_TURN_ACTION, strAction);
  record.SetString(BGF_GAME_RESULT, strResult);
  return record.Write();
}

// This client plays black (side 0); the remote side 1 plays white and moves first.
class ReceivedRecords : public ::testing::Test {
 protected:
  // In chess the first mover is white, so nFirst 1 makes this client black and 0 makes it white.
  void Create(uint32_t nMode, uint8_t nFirst) {
    SetupRecord setup;
    setup.nGameKind = GAME_TYPE_CHESS;
    setup.nMode = nMode;
    setup.nFirstShooter = nFirst;
    setup.nSecondsPerGame = 300;
    std::iota(std::begin(setup.arrSeeds), std::end(setup.arrSeeds), 1u);
    m_game.SetLobby(&m_lobby);
    m_game.SetInterface(&m_interface);
    m_game.SetViewFactory(&FakeView::Make);
    ASSERT_TRUE(m_game.CreateGame(setup));
    m_game.StartPlay();
  }

  std::string Position() const { return m_game.GetBoardGame()->SavePosition(); }
  // The cast holds because Create installs a factory that makes this fake.
  FakeView& View() { return static_cast<FakeView&>(*m_game.GetView()); }
  // The motions are cleared before the session is told, so that it finds an idle view when it
  // finishes the move.
  void EndMotions() {
    View().m_nMotions = 0;
    m_game.OnMotionsEnded();
  }

  // The fakes stand before the game so that they outlive it.
  FakeLobby m_lobby;
  FakeInterface m_interface;
  Game m_game;
};

// One ply ahead, with move text and the remote side to move: the one combination that is replayed.
// The record waits in the session until the motions end, and then supplies position, times and
// captures.
TEST_F(ReceivedRecords, NextMoveIsShownThenItsPositionLoaded) {
  Create(MODE_NETWORK, 1);
  m_game.OnMoveRecord(Record(1, COLOUR_BLACK, AFTER_E4, "P13-29"));
  EXPECT_TRUE(View().IsBusy());
  EXPECT_EQ(Position(), START);  // the board waits for the motions
  EXPECT_EQ(m_game.GetTimerState(), TIMER_STOPPED);
  EndMotions();
  EXPECT_EQ(Position(), AFTER_E4);
  EXPECT_EQ(m_game.GetPlyCount(), 1);
  EXPECT_EQ(m_game.GetActiveSide(), 0);
  EXPECT_EQ(m_game.GetPlayerInfo(1).m_nTimeLeft, 250);
  EXPECT_EQ(m_game.GetPlayerInfo(0).m_strCaptured, "N");
  EXPECT_TRUE(m_game.IsDrawAllowed());
  EXPECT_EQ(m_game.GetTimerState(), TIMER_STARTED);
  EXPECT_TRUE(m_lobby.m_arrSent.empty());
}

TEST_F(ReceivedRecords, RepetitionIsIgnoredAndAnOlderRecordAnswered) {
  Create(MODE_NETWORK, 1);
  m_game.OnMoveRecord(Record(1, COLOUR_BLACK, AFTER_E4, ""));
  // The same ply comes with a different position, so loading it by mistake would show on the
  // board.
  m_game.OnMoveRecord(Record(1, COLOUR_WHITE, START, ""));
  EXPECT_EQ(Position(), AFTER_E4);
  EXPECT_TRUE(m_lobby.m_arrSent.empty());
  // Ply 0 is behind this client's 1, so the sender gets the newer state back and the local board
  // stays.
  m_game.OnMoveRecord(Record(0, COLOUR_WHITE, START, ""));
  ASSERT_EQ(m_lobby.m_arrSent.size(), 1u);
  BgfRecord answer;
  ASSERT_TRUE(answer.Parse(m_lobby.m_arrSent[0]));
  int32_t nPly = 0;
  answer.GetInt(BGF_PLY_COUNT, nPly);
  EXPECT_EQ(nPly, 1);
  EXPECT_EQ(Position(), AFTER_E4);
}

// Each of these loads the whole position at once, without waiting for any motion.
TEST_F(ReceivedRecords, OutOfStepRecordsLoadTheirPositionAtOnce) {
  struct Case {
    const char* pszWhy;
    int nPly;
    const char* pszAction;
  } cases[] = {
      {"two plies ahead", 2, "P13-29"},
      {"no move text", 1, ""},
      {"malformed move text", 1, "P1329"},
      {"a move that starts no motion", 1, "P20-28"},
  };
  for (const Case& c : cases) {
    // Each case needs a new game, because the ply count decides the path and must start at 0.
    FakeLobby lobby;
    Game game;
    SetupRecord setup;
    setup.nMode = MODE_NETWORK;
    setup.nFirstShooter = 1;
    game.SetLobby(&lobby);
    game.SetViewFactory(&FakeView::Make);
    ASSERT_TRUE(game.CreateGame(setup));
    game.OnMoveRecord(Record(c.nPly, COLOUR_BLACK, AFTER_E4, c.pszAction));
    EXPECT_FALSE(game.GetView()->IsBusy()) << c.pszWhy;
    EXPECT_EQ(game.GetBoardGame()->SavePosition(), AFTER_E4) << c.pszWhy;
    EXPECT_EQ(game.GetPlyCount(), c.nPly) << c.pszWhy;
    EXPECT_EQ(game.GetActiveSide(), 0) << c.pszWhy;
  }
}

// Replayed while this client's own side is to move, the move would be closed as a local turn.
TEST_F(ReceivedRecords, MoveArrivingWhileTheLocalSideMovesIsLoadedWhole) {
  // Side 0 moves first here, so a record that could otherwise be replayed is loaded at once. White
  // is now side 0, and black to move therefore means side 1.
  Create(MODE_NETWORK, 0);
  m_game.OnMoveRecord(Record(1, COLOUR_BLACK, AFTER_E4, "P13-29"));
  EXPECT_FALSE(View().IsBusy());
  EXPECT_EQ(Position(), AFTER_E4);
  EXPECT_EQ(m_game.GetActiveSide(), 1);
}

TEST_F(ReceivedRecords, RecordWithoutHeaderChangesNothing) {
  Create(MODE_NETWORK, 1);
  std::vector<uint8_t> bytes = Record(1, COLOUR_BLACK, AFTER_E4, "");
  // The text starts with BGF1.0, so this byte is the 1 of the header. Parsing fails and the
  // session returns before it looks at the ply.
  bytes[3] = '2';
  m_game.OnMoveRecord(bytes);
  EXPECT_EQ(m_game.GetPlyCount(), 0);
  EXPECT_EQ(Position(), START);
}

TEST_F(ReceivedRecords, FinalRecordReportsTheResultSeatCoded) {
  Create(MODE_NETWORK, 1);
  struct Case {
    const char* pszResult;
    bool bReported;
    uint32_t nSeatCodedWinner;
  } cases[] = {
      {"*", false, 0},
      {"w", true, EncodeSeat(1, 1)},  // white is side 1 here
      {"B", true, EncodeSeat(0, 1)},
      {"X", true, 255},
  };
  // The ply grows with each case, since a repeated one would be dropped before its result was
  // read.
  int nPly = 0;
  for (const Case& c : cases) {
    // Results of the case before would otherwise be counted again. The letters are compared in
    // upper case, so w counts as white, and X fits neither colour and is reported as a draw.
    m_lobby.m_arrResults.clear();
    m_game.OnMoveRecord(Record(++nPly, COLOUR_BLACK, AFTER_E4, "", c.pszResult));
    ASSERT_EQ(m_lobby.m_arrResults.size(), c.bReported ? 1u : 0u) << c.pszResult;
    if (c.bReported) {
      EXPECT_EQ(m_lobby.m_arrResults[0].nReason, GAME_OVER_FINISHED);
      EXPECT_EQ(m_lobby.m_arrResults[0].nSeatCodedWinner, c.nSeatCodedWinner) << c.pszResult;
    }
  }
}

// The watcher follows the position, but leaves reporting the result to the players.
TEST_F(ReceivedRecords, WatcherNeitherReportsNorMayOfferADraw) {
  Create(MODE_WATCHING, 1);
  m_game.OnMoveRecord(Record(1, COLOUR_BLACK, AFTER_E4, "", "W"));
  EXPECT_EQ(Position(), AFTER_E4);
  EXPECT_TRUE(m_lobby.m_arrResults.empty());
  EXPECT_FALSE(m_game.IsDrawAllowed());
}

// The letter follows the colour of the winning side and not its number. A winner that is neither 0
// nor 1 gives a dash, and an unfinished game a star whatever the winner says.
TEST(GameResultText, LetterOfTheWinnersColour) {
  Game game;
  SetupRecord setup;
  ASSERT_TRUE(game.CreateGame(setup));  // side 0 white
  EXPECT_EQ(game.BuildResultText(false, 0), "*");
  EXPECT_EQ(game.BuildResultText(true, 0), "W");
  EXPECT_EQ(game.BuildResultText(true, 1), "B");
  EXPECT_EQ(game.BuildResultText(true, WINNER_DRAW), "-");
}

}  // namespace
