#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/backgammon/fake_backgammon_host.h"

// Unless a test says otherwise white is side 0 (its own numbers are the indices) and moves
// first; black's own number n is index 25 - n.
class BackgammonTest : public ::testing::Test {
 protected:
  BackgammonTest() {
    m_game.SetHost(&m_host);
    m_host.m_pGame = &m_game;
  }
  void Load(const std::string& strText) { ASSERT_TRUE(m_game.LoadPosition(strText)) << strText; }
  int White(int i) const { return m_game.GetPoint(i)->nWhite; }
  int Black(int i) const { return m_game.GetPoint(i)->nBlack; }
  std::vector<int> Dice() const { return {m_game.GetDie(0), m_game.GetDie(1)}; }

  FakeBackgammonHost m_host;
  BackgammonGame m_game{m_host};
};

TEST_F(BackgammonTest, DiceComeFromTheGeneratorThroughTheLcgSteps) {
  struct Case {
    std::vector<uint32_t> arrRandom;  // a, b of die 1, then of die 2
    std::vector<int> arrDice;
    bool bDoubles;
  };
  const Case arrCases[] = {
      // (0, 0): one step, 38, die 3; b = 100 also makes one step.
      {{0, 0, 0, 100}, {3, 3}, true},
      // The first step wraps the full 32-bit value: 2316998 >> 16 = 35, die 6; (0, 1) takes
      // two steps, 38 then 162, die 1.
      {{0xFFFFFFFFu, 0, 0, 1}, {6, 1}, false},
  };
  for (const Case& c : arrCases) {
    m_host.m_arrRandom.assign(c.arrRandom.begin(), c.arrRandom.end());
    m_game.RollDice();
    EXPECT_EQ(Dice(), c.arrDice);
    EXPECT_TRUE(m_host.m_arrRandom.empty());
  }
}

TEST_F(BackgammonTest, EvenSumsAreSwappedAndDoublesGiveFourMoves) {
  for (auto [arrRolled, arrExpected] : std::vector<std::pair<std::vector<int>, std::vector<int>>>{
           {{6, 2}, {2, 6}}, {{5, 2}, {5, 2}}, {{1, 3}, {3, 1}}}) {
    m_host.ScriptDie(arrRolled[0]);
    m_host.ScriptDie(arrRolled[1]);
    m_game.RollDice();
    EXPECT_EQ(Dice(), arrExpected);
  }
  Load(BG_DEFAULT_SETUP);
  m_host.ScriptDie(4);
  m_host.ScriptDie(4);
  m_game.RollDice();
  for (int nFrom : {13, 13, 9, 9})
    EXPECT_TRUE(m_game.MoveChecker(nFrom, nFrom - 4, COLOUR_WHITE)) << nFrom;
  EXPECT_TRUE(m_game.AreDiceUsed());
  EXPECT_FALSE(m_game.MoveChecker(13, 9, COLOUR_WHITE));
  EXPECT_EQ(White(5), 2);
}

TEST_F(BackgammonTest, TargetsFollowEachColoursDirectionAndAreBlockedByTwoCheckers) {
  struct Case {
    const char* szPosition;
    int nFrom;
    int nColour;
    std::array<int, 2> arrTo;
  };
  const Case arrCases[] = {
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31",
       13,
       COLOUR_WHITE,
       {10, -1}},  // black holds index 12
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 1, COLOUR_BLACK, {4, 2}},  // black moves up
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 51", 24, COLOUR_WHITE, {-1, 23}},
      // From the bar: white enters on 25 - value, black on value.
      {"W25-1,6-14:B1-2,2-13 51", 25, COLOUR_WHITE, {20, -1}},
      {"W1-2,6-13:B25-1,6-14 31", 25, COLOUR_BLACK, {3, -1}},
      // A single opposing checker does not block.
      {"W25-1,6-14:B5-1,2-14 53", 25, COLOUR_WHITE, {20, 22}},
      // Dice not rolled: nothing.
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 00", 13, COLOUR_WHITE, {-1, -1}},
  };
  for (const Case& c : arrCases) {
    Load(c.szPosition);
    EXPECT_EQ(m_game.Targets(c.nFrom, c.nColour).arrTo, c.arrTo)
        << c.szPosition << " from " << c.nFrom;
  }
}

TEST_F(BackgammonTest, ACheckerOnTheBarBlocksEveryOtherCheckerOfItsColour) {
  Load("W25-1,13-14:B1-2,2-13 51");
  EXPECT_TRUE(m_game.CanMoveFrom(25, COLOUR_WHITE));
  EXPECT_FALSE(m_game.CanMoveFrom(13, COLOUR_WHITE));
  EXPECT_FALSE(m_game.MoveChecker(13, 8, COLOUR_WHITE));
  EXPECT_TRUE(m_game.MoveChecker(25, 20, COLOUR_WHITE));
  EXPECT_TRUE(m_game.CanMoveFrom(13, COLOUR_WHITE));
}

TEST_F(BackgammonTest, BearingOffNeedsEveryCheckerHomeAndNoneFartherForALargerDie) {
  struct Case {
    const char* szPosition;
    int nFrom;
    int nValue;
    int nColour;
    bool bAllowed;
  };
  const Case arrCases[] = {
      {"W4-1,3-14:B24-15 00", 4, 6, COLOUR_WHITE, true},
      {"W4-1,3-14:B24-15 00", 4, 4, COLOUR_WHITE, true},
      {"W4-1,3-14:B24-15 00", 4, 3, COLOUR_WHITE, false},
      {"W5-1,4-1,3-13:B24-15 00", 4, 6, COLOUR_WHITE, false},  // a checker on 5
      {"W6-1,4-1,3-13:B24-15 00", 4, 6, COLOUR_WHITE, false},  // a checker on 6
      {"W6-1,4-1,3-13:B24-15 00", 6, 6, COLOUR_WHITE, true},
      {"W7-1,4-1,3-13:B24-15 00", 4, 4, COLOUR_WHITE, false},   // one outside the home board
      {"W25-1,4-1,3-13:B24-15 00", 4, 4, COLOUR_WHITE, false},  // one on the bar
      // Black counts in its own numbers: its point 4 is index 21.
      {"W19-15:B4-1,3-14 00", 21, 6, COLOUR_BLACK, true},
      {"W19-15:B5-1,4-1,3-13 00", 21, 6, COLOUR_BLACK, false},
      {"W19-15:B7-1,4-1,3-13 00", 21, 4, COLOUR_BLACK, false},
  };
  for (const Case& c : arrCases) {
    Load(c.szPosition);
    EXPECT_EQ(m_game.CanBearOff(c.nFrom, c.nValue, c.nColour), c.bAllowed)
        << c.szPosition << " from " << c.nFrom << " with " << c.nValue;
  }
}

TEST_F(BackgammonTest, WhichDieNamesTheDieOfTheTargetAndTheLargerWhenBothReachIt) {
  struct Case {
    const char* szPosition;
    int nFrom;
    int nTo;
    int nDie;
  };
  const Case arrCases[] = {
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 8, 5, 1},
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 8, 7, 2},
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 8, 4, 0},
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 13, 12, 0},  // blocked
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31", 13, -1, 0},  // a blocked target is no target
      {"W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 22", 8, 6, 1},    // doubles
      {"W2-1,1-14:B19-15 53", 2, 0, 1},                         // bearing off with either die
      {"W2-1,1-14:B19-15 35", 2, 0, 2},
  };
  for (const Case& c : arrCases) {
    Load(c.szPosition);
    EXPECT_EQ(m_game.WhichDie(c.nFrom, c.nTo, COLOUR_WHITE), c.nDie)
        << c.szPosition << " " << c.nFrom << "/" << c.nTo;
  }
}

TEST_F(BackgammonTest, AMoveOntoABlotHitsItAndUndoBringsItBackWithTheDie) {
  Load("W13-15:B15-1,1-14 31");
  ASSERT_TRUE(m_game.MoveChecker(13, 10, COLOUR_WHITE));
  EXPECT_EQ(White(10), 1);
  EXPECT_EQ(Black(10), 0);
  EXPECT_EQ(Black(25), 1);
  EXPECT_FALSE(m_game.DieHasUses(0));
  EXPECT_EQ(m_game.GetTurnAction(), "13/10*");
  EXPECT_EQ(m_game.SavePosition(), "w13-14,10-1:b25-1,1-14 31:13/10*");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrPips[0], 13 * 14 + 10);
  EXPECT_EQ(m_host.m_arrPips[1], 25 + 14);

  m_game.OnCommand(BG_COMMAND_UNDO);
  EXPECT_EQ(White(13), 15);
  EXPECT_EQ(Black(10), 1);
  EXPECT_EQ(Black(25), 0);
  EXPECT_TRUE(m_game.DieHasUses(0));
  EXPECT_FALSE(m_game.CanUndo());
  // The record sent for the undo carries no turn action; the undo is a ply of its own.
  const std::vector<RecordedTurnEnd> arrExpected = {{TURN_AGAIN, COLOUR_WHITE, "13/10*"},
                                                    {TURN_AGAIN, COLOUR_WHITE, ""}};
  EXPECT_EQ(m_host.m_arrTurnEnds, arrExpected);
  EXPECT_EQ(m_host.m_arrPips[0], 13 * 15);
}

TEST_F(BackgammonTest, BlackEnteringFromTheBarHitsAWhiteBlot) {
  m_host.m_nActiveSide = 1;
  Load("W3-1,6-14:B25-1,1-14 31");
  ASSERT_TRUE(m_game.MoveChecker(25, 3, COLOUR_BLACK));
  EXPECT_EQ(White(25), 1);
  EXPECT_EQ(Black(3), 1);
  EXPECT_EQ(m_game.GetTurnAction(), "25/22*");
}

TEST_F(BackgammonTest, RefusedMovesChangeNothing) {
  struct Case {
    const char* szWhy;
    int nFrom;
    int nTo;
    bool bClockOk;
  };
  const Case arrCases[] = {
      {"clock already stopped", 13, 10, false}, {"no checker there", 14, 11, true},
      {"not a die's target", 13, 9, true},      {"blocked point", 13, 12, true},
      {"off the points", 26, 23, true},
  };
  for (const Case& c : arrCases) {
    Load("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31");
    const std::string strBefore = m_game.SavePosition();
    m_host.m_bClockOk = c.bClockOk;
    EXPECT_FALSE(m_game.MoveChecker(c.nFrom, c.nTo, COLOUR_WHITE)) << c.szWhy;
    EXPECT_EQ(m_game.SavePosition(), strBefore) << c.szWhy;
  }
}

// The pass is the turn's one end: a second would start the mover's clock once more.
TEST_F(BackgammonTest, ARollThatCannotBePlayedPassesTheTurnOnceAfterAPause) {
  Load("W24-15:B7-15 00");  // black holds white's point 18
  m_host.ScriptDie(6);
  m_host.ScriptDie(6);
  m_game.OnCommand(BG_COMMAND_ROLL);
  ASSERT_EQ(Dice(), (std::vector<int>{6, 6}));
  m_game.EndTurn(0);
  const std::vector<RecordedTurnEnd> arrExpected = {{TURN_NEXT, COLOUR_BLACK, ""}};
  EXPECT_EQ(m_host.m_arrTurnEnds, arrExpected);
  EXPECT_EQ(m_host.m_arrPopups, std::vector<int>{BG_PICTURE_NO_MOVE});
  EXPECT_EQ(m_host.m_arrPauses, std::vector<float>{2.0f});
  EXPECT_TRUE(m_game.IsDiceEmpty());
  EXPECT_FALSE(m_game.IsTurnDone());
  EXPECT_EQ(m_game.GetState(), BG_STATE_TURN);
}

TEST_F(BackgammonTest, AfterAMoveTheRestOfAnUnplayableRollMarksTheTurnDone) {
  Load("W24-14,9-1:B23-5,7-5,2-5 61");  // black holds white's 2, 18 and 23
  ASSERT_TRUE(m_game.MoveChecker(9, 8, COLOUR_WHITE));
  m_game.EndTurn(0);
  EXPECT_TRUE(m_game.IsTurnDone());
  EXPECT_EQ(m_host.m_arrPopups, std::vector<int>{BG_PICTURE_NO_MOVE});
  EXPECT_EQ(m_host.m_arrTurnEnds,
            (std::vector<RecordedTurnEnd>{{TURN_AGAIN, COLOUR_WHITE, "9/8"}}));
  // The player ends it with a click on the dice.
  m_game.OnDiceClick();
  EXPECT_EQ(m_host.m_arrTurnEnds.back(), (RecordedTurnEnd{TURN_NEXT, COLOUR_BLACK, ""}));
}

TEST_F(BackgammonTest, ASideClosedOutWhateverItRollsIsSkipped) {
  // Black on the bar, white holds all six of black's entry points.
  const char* szClosedOut = "W6-3,5-3,4-3,3-2,2-2,1-2:B25-1,1-14 21";
  for (bool bBlackLocal : {true, false}) {
    m_host = FakeBackgammonHost();
    m_host.m_pGame = &m_game;
    m_host.m_arrLocal[1] = bBlackLocal;
    Load(szClosedOut);
    m_game.OnCommand(BG_COMMAND_END_TURN);
    EXPECT_EQ(m_host.m_arrTurnEnds, (std::vector<RecordedTurnEnd>{{TURN_AGAIN, COLOUR_WHITE, ""}}));
    EXPECT_EQ(m_host.m_nActiveSide, 0);
    EXPECT_TRUE(m_game.IsDiceEmpty());
    // Only a player at this client sees that their side was skipped.
    EXPECT_EQ(m_host.m_arrPopups,
              bBlackLocal ? std::vector<int>{BG_PICTURE_NO_MOVE} : std::vector<int>{});
  }
}

TEST_F(BackgammonTest, TheFifteenthCheckerBorneOffEndsTheGame) {
  Load("W1-1,0-14:B19-15 21");
  ASSERT_TRUE(m_game.MoveChecker(1, 0, COLOUR_WHITE));
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrTurnEnds,
            (std::vector<RecordedTurnEnd>{{TURN_MOVER_WINS, COLOUR_WHITE, "1/0"}}));
  EXPECT_EQ(m_host.m_arrPips[0], 0);

  m_host.m_arrTurnEnds.clear();
  Load("W19-15:B0-15 00");
  m_game.EndTurn(1);
  EXPECT_EQ(m_host.m_arrTurnEnds,
            (std::vector<RecordedTurnEnd>{{TURN_OTHER_WINS, COLOUR_WHITE, ""}}));
}

TEST_F(BackgammonTest, PositionsAreWrittenInLowerCaseFromTheBarDownToTheTray) {
  Load(BG_DEFAULT_SETUP);
  EXPECT_EQ(m_game.SavePosition(), "w24-2,13-5,8-3,6-5:b6-5,8-3,13-5,24-2 00");
  EXPECT_EQ(m_host.m_arrPips[0], 167);
  EXPECT_EQ(m_host.m_arrPips[1], 167);
  EXPECT_EQ(White(24), 2);
  EXPECT_EQ(Black(1), 2);

  Load("w25-1,6-4,0-10:b0-15 00");
  EXPECT_EQ(m_game.SavePosition(), "w25-1,6-4,0-10:b0-15 00");
  EXPECT_EQ(m_host.m_arrPips[0], 25 + 24);
}

TEST_F(BackgammonTest, TheOrientationFollowsTheColourOfThisClientsSeat) {
  m_host.m_arrColours[0] = COLOUR_BLACK;
  m_host.m_arrColours[1] = COLOUR_WHITE;
  Load(BG_DEFAULT_SETUP);
  EXPECT_EQ(m_game.SavePosition(), "w6-5,8-3,13-5,24-2:b24-2,13-5,8-3,6-5 00");
  EXPECT_EQ(Black(24), 2);
  EXPECT_EQ(White(1), 2);
}

TEST_F(BackgammonTest, TurnMovesLoadAndSaveInTheMoversOwnNumbers) {
  m_host.m_nActiveSide = 1;  // black to move
  Load("W24-2,13-5,8-3,6-5:B24-1,20-1,13-5,8-3,6-5 31:24/21,21/20");
  EXPECT_EQ(m_game.GetTurnMoves(), (std::vector<BgMove>{{1, 4, 0}, {4, 5, 0}}));
  EXPECT_TRUE(m_game.AreDiceUsed());
  EXPECT_EQ(m_game.GetTurnAction(), "21/20");
  EXPECT_EQ(m_game.SavePosition(), "w24-2,13-5,8-3,6-5:b6-5,8-3,13-5,20-1,24-1 31:24/21,21/20");
}

TEST_F(BackgammonTest, RefusedPositionsChangeNothing) {
  const char* arrRefused[] = {
      "",
      "w6-15:b24-15",  // no blank
      "w6-15 00",      // no colon
      ":b24-15 00",    // an empty part
      "w6-15: 00",
      "w26-1:b24-15 00",  // no point 26
      "w6-16:b24-15 00",  // more than 15 on a point
      "wx-1:b24-15 00",
      "w6-15:b24-15 0",   // one die
      "w6-15:b24-15 70",  // no such die
      "w6-15:b24-15 3x",
      "w6-15:b24-15 31;6/3",
      "w6-15:b24-15 31:",
      "w6-15:b24-15 31:6-3",
      "w6-15:b24-15 31:26/23",
      "w6-15:b24-15 31:6/25",
      "w6-15:b24-15 31:0/3",
      "w6-15:b24-15 31:6/3,",
  };
  Load("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31:13/10");
  const std::string strBefore = m_game.SavePosition();
  for (const char* szText : arrRefused) {
    EXPECT_FALSE(m_game.LoadPosition(szText)) << szText;
    EXPECT_EQ(m_game.SavePosition(), strBefore) << szText;
  }
  // Items without '-' are skipped.
  EXPECT_TRUE(m_game.LoadPosition("w6-15,junk:b24-15 00"));
}

TEST_F(BackgammonTest, ALoadedRollWithoutAMoveMarksTheTurnDoneForThePlayerHere) {
  Load("W24-15:B7-15 66");
  EXPECT_TRUE(m_game.IsTurnDone());
  EXPECT_EQ(m_host.m_arrPopups, std::vector<int>{BG_PICTURE_NO_MOVE});

  // A watcher only sees it.
  m_host = FakeBackgammonHost();
  m_host.m_arrLocal[0] = m_host.m_arrLocal[1] = false;
  Load("W24-15:B7-15 66");
  EXPECT_FALSE(m_game.IsTurnDone());
  EXPECT_TRUE(m_host.m_arrPopups.empty());
}

TEST_F(BackgammonTest, ALoadWithoutDiceLeavesTheOpeningRollDue) {
  m_game.Reset();
  Load(BG_DEFAULT_SETUP);
  EXPECT_EQ(m_game.GetState(), BG_STATE_OPENING);
  Load("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31");
  EXPECT_EQ(m_game.GetState(), BG_STATE_TURN);
}

TEST_F(BackgammonTest, APeersMoveIsShownInItsOwnNumbersAndUsesItsDie) {
  m_host.m_nActiveSide = 1;
  m_host.m_arrLocal[1] = false;
  Load("W4-1,6-14:B24-2,13-13 31");
  ASSERT_TRUE(m_game.ApplyTurnAction("24/21*"));
  EXPECT_EQ(Black(1), 1);
  EXPECT_EQ(Black(4), 1);
  EXPECT_EQ(White(4), 0);
  EXPECT_EQ(White(25), 1);
  EXPECT_FALSE(m_game.DieHasUses(0));
  EXPECT_TRUE(m_game.DieHasUses(1));
  EXPECT_EQ(m_game.GetLastMove(), (BgMove{1, 4, 1}));

  const std::string strBefore = m_game.SavePosition();
  // Malformed ones, from points without black checkers, with the die already used (3) and
  // with a distance no die shows (2).
  for (const char* szAction : {"", "24-21", "0/3", "25/22", "20/19", "13/10", "13/11"}) {
    EXPECT_FALSE(m_game.ApplyTurnAction(szAction)) << szAction;
    EXPECT_EQ(m_game.SavePosition(), strBefore) << szAction;
  }
  // Seen in indices a black bar entry spans 22 points; it uses the die of 3.
  Load("W6-15:B25-1,24-14 31");
  EXPECT_FALSE(m_game.ApplyTurnAction("24/23"));  // the checker on the bar enters first
  ASSERT_TRUE(m_game.ApplyTurnAction("25/22"));
  EXPECT_EQ(Black(3), 1);
  EXPECT_FALSE(m_game.DieHasUses(0));
  EXPECT_TRUE(m_game.DieHasUses(1));
  // A move onto a point white holds, and a bearing off before all are home, are refused.
  Load("W7-2,6-13:B24-15 61");
  for (const char* szAction : {"24/18", "24/0"}) {
    const std::string strLoaded = m_game.SavePosition();
    EXPECT_FALSE(m_game.ApplyTurnAction(szAction)) << szAction;
    EXPECT_EQ(m_game.SavePosition(), strLoaded) << szAction;
  }
}

TEST_F(BackgammonTest, APositionWithoutFifteenCheckersOfEachColourIsRefused) {
  Load(BG_DEFAULT_SETUP);
  const std::string strBefore = m_game.SavePosition();
  for (const char* szPosition :
       {"W24-2,13-5,8-3,6-4:B24-2,13-5,8-3,6-5 31", "W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5,0-1 31",
        "W6-15:B0-0 00", "W0-15,6-1:B0-15 00"}) {
    EXPECT_FALSE(m_game.LoadPosition(szPosition)) << szPosition;
    EXPECT_EQ(m_game.SavePosition(), strBefore) << szPosition;
  }
  // Borne-off checkers and checkers on the bar count.
  EXPECT_TRUE(m_game.LoadPosition("W25-1,0-14:B1-5,0-10 00"));
}

TEST_F(BackgammonTest, AHitMarkOnABearOffLeavesTheTrayAlone) {
  m_host.m_nActiveSide = 1;
  Load("W6-14,0-1:B1-15 21");
  ASSERT_TRUE(m_game.ApplyTurnAction("1/0*"));
  EXPECT_EQ(White(0), 1);
  EXPECT_EQ(White(25), 0);
  EXPECT_EQ(Black(0), 1);
}

TEST_F(BackgammonTest, ButtonsActOnlyForThePlayerHereBetweenAnimationsWithTheClock) {
  struct Case {
    bool bBusy;
    bool bLocal;
    bool bClockOk;
    bool bRolls;
  };
  for (const Case& c : {Case{false, true, true, true}, Case{true, true, true, false},
                        Case{false, false, true, false}, Case{false, true, false, false}}) {
    m_host.m_bViewBusy = c.bBusy;
    m_host.m_arrLocal[0] = c.bLocal;
    m_host.m_bClockOk = c.bClockOk;
    Load(BG_DEFAULT_SETUP);
    m_host.ScriptDie(5);
    m_host.ScriptDie(2);
    m_game.OnDiceClick();
    EXPECT_EQ(!m_game.IsDiceEmpty(), c.bRolls) << c.bBusy << c.bLocal << c.bClockOk;
    m_host.m_arrRandom.clear();
  }
}

// Claiming the clock stops it; only the turn end that follows an action starts it again.
// A click or button that does nothing must therefore leave the clock alone.
TEST_F(BackgammonTest, AClickOrButtonThatDoesNothingLeavesTheClockAlone) {
  Load("W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 31");  // rolled, nothing moved yet
  m_game.OnDiceClick();
  m_game.OnCommand(BG_COMMAND_ROLL);
  m_game.OnCommand(BG_COMMAND_UNDO);
  EXPECT_EQ(m_host.m_nClockClaims, 0);
  EXPECT_EQ(Dice(), (std::vector<int>{3, 1}));
  EXPECT_TRUE(m_host.m_arrTurnEnds.empty());
  // Acting ones claim it: a move to undo, the end of the turn.
  ASSERT_TRUE(m_game.MoveChecker(8, 5, COLOUR_WHITE));
  const int nClaims = m_host.m_nClockClaims;
  m_game.OnCommand(BG_COMMAND_UNDO);
  EXPECT_EQ(m_host.m_nClockClaims, nClaims + 1);
  m_game.OnCommand(BG_COMMAND_END_TURN);
  EXPECT_EQ(m_host.m_nClockClaims, nClaims + 2);
}

TEST_F(BackgammonTest, TheOpeningRollDiffersAndPutsTheHigherDieOnTheFirstMoversSide) {
  for (auto [nFirstColour, arrExpected] : std::vector<std::pair<int, std::vector<int>>>{
           {COLOUR_WHITE, {5, 2}}, {COLOUR_BLACK, {2, 5}}}) {
    m_host.m_arrColours[0] = nFirstColour;
    m_host.m_arrColours[1] = OtherColour(nFirstColour);
    m_game.Reset();
    m_host.ScriptDie(3);
    m_host.ScriptDie(3);
    m_host.ScriptDie(5);
    m_host.ScriptDie(2);
    m_game.OpeningRoll();
    EXPECT_EQ(Dice(), arrExpected);
    EXPECT_TRUE(m_game.DieHasUses(0) && m_game.DieHasUses(1));
    EXPECT_EQ(m_game.GetState(), BG_STATE_OPENING_ROLLED);
  }
}

TEST_F(BackgammonTest, StartOfPlayAnnouncesTheFirstSideAndReseeds) {
  m_host.m_nActiveSide = 1;
  m_game.StartPlay();
  EXPECT_EQ(m_game.GetState(), BG_STATE_PLAYING);
  EXPECT_EQ(m_host.m_arrPopups, std::vector<int>{1});
  EXPECT_EQ(m_host.m_arrPauses, std::vector<float>{2.0f});
  EXPECT_EQ(m_host.m_nReseeds, 1);
  EXPECT_EQ(m_host.m_nTurnPaneUpdates, 1);

  // A watcher's game only waits for the first position.
  m_host = FakeBackgammonHost();
  m_host.m_arrLocal[0] = m_host.m_arrLocal[1] = false;
  m_game.Reset();
  m_game.OpeningRoll();
  m_game.StartPlay();
  EXPECT_EQ(m_game.GetState(), BG_STATE_TURN);
  EXPECT_TRUE(m_game.IsDiceEmpty());
  EXPECT_EQ(m_host.m_nReseeds, 0);
}
