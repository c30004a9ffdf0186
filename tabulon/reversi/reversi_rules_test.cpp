/*
 * Plays and inspects reversi through the public game interface with a test host in place of the
 * session. The cases cover the opening placements, the order of the flips, passing and final
 * counts, and the refusal of bad position strings. Position strings number cells from 1 while the
 * rules count from 0, so the tests convert at each crossing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabulon/grid/test_host.h"
#include "tabulon/reversi/reversi_game.h"

namespace {

class ReversiPlay : public ::testing::Test {
 protected:
  ReversiPlay() {
    m_game.SetHost(&m_host);
    // The rules take the mover's colour from the game, and the host supplies it; black opens.
    m_host.m_nColour = COLOUR_BLACK;
  }

  std::vector<int> LegalCells() {
    std::vector<int> cells;
    for (int i = 0; i < 64; ++i) {
      // Cell i goes in as number i + 1 so that the result compares directly with position strings.
      if (m_game.GetRules().IsLegalMove(m_game, ToCell(i))) cells.push_back(i + 1);
    }
    return cells;
  }
  int Place(int nNumber) {
    const int i = nNumber - 1;
    m_game.OnCellPress(i % 8, i / 8);
    m_game.OnCellClick(i % 8, i / 8);
    m_game.EndTurn(0);
    return m_host.m_arrTurnEnds.back().first;
  }

  TestHost m_host;
  ReversiGame m_game;
};

TEST_F(ReversiPlay, BlackOpensWithFourPlacementsThatTurnOneDiscEach) {
  m_game.Reset();
  m_game.LoadDefaultSetup();
  EXPECT_EQ(m_game.SavePosition(), REVERSI_DEFAULT_SETUP);
  EXPECT_EQ(LegalCells(), (std::vector<int>{20, 27, 38, 45}));
  for (int nNumber : {20, 27, 38, 45}) {
    ASSERT_TRUE(m_game.LoadPosition(REVERSI_DEFAULT_SETUP));
    std::vector<MoveChange> changes;
    m_game.GetRules().BuildMoveChanges(m_game, ToCell(nNumber - 1), changes);
    // One flip and the new disc itself.
    ASSERT_EQ(changes.size(), 2u) << nNumber;
    EXPECT_EQ(changes[0].nKind, CHANGE_REPLACE);
  }
  ASSERT_TRUE(m_game.LoadPosition(REVERSI_DEFAULT_SETUP));
  // Column 3 of row 2 is index 2 * 8 + 3 = 19, which is cell number 20.
  m_game.OnCellPress(3, 2);
  m_game.OnCellClick(3, 2);
  EXPECT_EQ(m_game.GetTurnAction(), "Z28%28 z20+20");
  m_game.EndTurn(0);
  EXPECT_EQ(m_host.m_arrTurnEnds.back(), std::make_pair(int(TURN_NEXT), int(COLOUR_WHITE)));
  // Black had two discs, placed one and turned one, which makes 4; white drops from 2 to 1.
  EXPECT_EQ(m_host.GetScore(COLOUR_BLACK), 4);
  EXPECT_EQ(m_host.GetScore(COLOUR_WHITE), 1);
}

// Black on cell 28 (3, 3) brackets three lines: up, to the right and up-right; each line
// nearest disc first, direction by direction.
TEST_F(ReversiPlay, PlacementTurnsEveryBracketedLine) {
  // The black discs 52, 31 and 46 close the three lines; without them the white discs before them
  // would not turn.
  ASSERT_TRUE(m_game.LoadPosition("W36,44,29,30,37:B52,31,46 0 - -"));
  std::vector<MoveChange> changes;
  m_game.GetRules().BuildMoveChanges(m_game, ToCell(27), changes);
  std::vector<std::pair<int, int>> flips;  // cell number, order
  for (const MoveChange& change : changes) {
    if (change.nKind == CHANGE_REPLACE) flips.push_back({change.nCellB + 1, change.nOrder});
  }
  // The order restarts with each line: 36 and 44 take 0 and 1, the single disc 37 takes 0, then 29
  // and 30 take 0 and 1.
  EXPECT_EQ(flips, (std::vector<std::pair<int, int>>{{36, 0}, {44, 1}, {37, 0}, {29, 0}, {30, 1}}));
  EXPECT_EQ(changes.back().nKind, CHANGE_CREATE);
  EXPECT_EQ(changes.back().cLetter, 'z');
}

// Black's corner disc cannot be flanked: white has no placement and black, who has one,
// moves again; where neither can place, the discs decide.
TEST_F(ReversiPlay, SideWithoutAPlacementPassesAndTheDiscsDecide) {
  GameRules& rules = m_game.GetRules();
  // White cannot get behind the corner disc 1, but black on 3 would bracket 2.
  ASSERT_TRUE(m_game.LoadPosition("W2:B1 0 - -"));
  EXPECT_EQ(rules.GetResult(m_game, COLOUR_BLACK), TURN_AGAIN);
  // With no black disc on the board no line can be bracketed, so the count of 1 to 0 decides.
  ASSERT_TRUE(m_game.LoadPosition("W1:B 0 - -"));
  EXPECT_EQ(rules.GetResult(m_game, COLOUR_WHITE), TURN_MOVER_WINS);
  std::string strWhite, strBlack;
  for (int i = 1; i <= 64; ++i) (i <= 32 ? strWhite : strBlack) += std::to_string(i) + ",";
  ASSERT_TRUE(m_game.LoadPosition("W" + strWhite + ":B" + strBlack + " 0 - -"));  // a full board
  EXPECT_EQ(rules.GetResult(m_game, COLOUR_BLACK), TURN_DRAW);
  // substr(3) cuts "33," off black's list and the cell goes to white, giving 33 against 31. The
  // same board is then judged with each side as the mover.
  ASSERT_TRUE(m_game.LoadPosition("W" + strWhite + "33:B" + strBlack.substr(3) + " 0 - -"));
  EXPECT_EQ(rules.GetResult(m_game, COLOUR_BLACK), TURN_OTHER_WINS);
  EXPECT_EQ(rules.GetResult(m_game, COLOUR_WHITE), TURN_MOVER_WINS);
}

TEST_F(ReversiPlay, MalformedPositionsAreRefused) {
  // A known position is loaded first, so that each refused load can be seen to leave it unchanged.
  m_game.LoadDefaultSetup();
  for (const char* psz :
       {"WO28:B29 0 - -", "W28:B65 0 - -", "W28:B29 0 5 -", "W28:B29 0 - x", "B28:W29 0 - -"}) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), REVERSI_DEFAULT_SETUP) << psz;
  }
}

}  // namespace
