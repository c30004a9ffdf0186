/*
 * Checks FreeCell through a real game whose scores go to a fake host and whose animations go to a
 * recording table. The fixture deals before each test and sorts the piles by type. The deal test
 * uses those cards as dealt, while the rule tests clear the table and build small positions. Later
 * steps in a test rely on the cards that earlier steps left behind.
 */
#include "solvane/cards/freecell_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class FreeCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_arrCells = PilesOf(m_Game, PILE_CELL);
    m_arrFoundations = PilesOf(m_Game, PILE_FOUNDATION);
    m_arrColumns = PilesOf(m_Game, PILE_TABLEAU);
  }
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  FreeCellGame m_Game{m_Host};
  std::vector<CardPile*> m_arrCells, m_arrFoundations, m_arrColumns;
};

TEST_F(FreeCellTest, DealLaysSevensThenSixesFaceDownAndTheOpeningTurnsThemAll) {
  ASSERT_EQ(m_arrCells.size(), 4u);
  ASSERT_EQ(m_arrFoundations.size(), 4u);
  ASSERT_EQ(m_arrColumns.size(), 8u);
  EXPECT_EQ(m_Game.GetPile(0), m_arrCells[0]) << "cells come first, then foundations, then columns";
  // The value joins PF_NO_TAKE 0x2000000, PF_SAME_SUIT 0x10, PF_STEP_ONE 0x4 and PF_ASCENDING 0x1.
  EXPECT_EQ(m_arrFoundations[0]->m_dwFlags, 0x2000015u);
  // Here PF_EMPTY_ANY 0x200000 joins PF_ALT_COLOUR 0x40, PF_STEP_ONE 0x4 and PF_DESCENDING 0x2.
  EXPECT_EQ(m_arrColumns[0]->m_dwFlags, 0x200046u);
  EXPECT_FLOAT_EQ(m_arrCells[3]->m_vOffset[0], -0.15f);
  EXPECT_FLOAT_EQ(m_arrFoundations[0]->m_vOffset[0], 0.15f);
  const size_t ARR_COUNTS[] = {7, 7, 7, 7, 6, 6, 6, 6};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(m_arrColumns[i]->m_arrCards.size(), ARR_COUNTS[i]);
    for (const Card* pCard : m_arrColumns[i]->m_arrCards) EXPECT_FALSE(pCard->m_bFaceUp);
  }
  EXPECT_EQ(m_arrColumns[0]->m_arrCards[0], m_Game.GetCard(0))
      << "dealt from the front of the shuffled deck";
  // Column 0 is filled completely with deck cards 0 to 6 before column 1 begins.
  EXPECT_EQ(m_arrColumns[1]->m_arrCards[0], m_Game.GetCard(7));

  m_Game.OpenTable();
  for (int32_t i = 0; i < 52; ++i) EXPECT_TRUE(m_Game.GetCard(i)->m_bFaceUp);
  ASSERT_EQ(m_Table.m_arrAnimations.size(), 52u);
  // A column turns from its top card down, so index 6 comes first and the seventh animation is the
  // bottom card.
  EXPECT_EQ(m_Table.m_arrAnimations[0],
            (Animation{TABLE_TURN_DEALT, m_arrColumns[0]->m_arrCards[6]->GetLetters(), 6}));
  EXPECT_EQ(m_Table.m_arrAnimations[6].nIndex, 0);
}

TEST_F(FreeCellTest, RunLimitCountsEmptyFreeCellsButNotEmptyColumns) {
  ClearTable(m_Game);
  Lay(m_Game, m_arrColumns[0], {"s9", "h8", "c7", "d6"});  // a run of three on s9: h8 c7 d6
  Lay(m_Game, m_arrColumns[1], {"c9"});
  Lay(m_Game, m_arrCells[0], {"hK"});
  Lay(m_Game, m_arrCells[1], {"dK"});
  Card* pRun = FindCard(m_Game, "h8");
  EXPECT_TRUE(m_Game.CanDrop(pRun, m_arrColumns[1])) << "two empty cells carry a run of three";
  Lay(m_Game, m_arrCells[2], {"sK"});
  EXPECT_FALSE(m_Game.CanDrop(pRun, m_arrColumns[1])) << "one empty cell, six empty columns";
  EXPECT_FALSE(m_Game.CanDrop(pRun, m_arrColumns[5]));
  // From c7 the run is only c7 d6, and two cards fit the limit of one empty cell plus one.
  EXPECT_TRUE(m_Game.CanDrop(FindCard(m_Game, "c7"), m_arrColumns[5]));

  // With sK gone two cells are empty again, so a run of three passes the length test and only its
  // colours can refuse it.
  FindCard(m_Game, "sK")->MoveTo(nullptr, false);
  FindCard(m_Game, "d6")->MoveTo(nullptr, false);
  Lay(m_Game, m_arrColumns[0],
      {"h6"});  // c7 h6... then h8 c7 h6 breaks nothing; make colours clash:
  FindCard(m_Game, "h6")->MoveTo(nullptr, false);
  Lay(m_Game, m_arrColumns[0], {"s6"});
  EXPECT_FALSE(m_Game.CanDrop(pRun, m_arrColumns[1])) << "c7 under s6 does not alternate";
}

TEST_F(FreeCellTest, PointsForCellsFoundationsAndShiftsAndNothingLeavesAFoundation) {
  ClearTable(m_Game);
  Lay(m_Game, m_arrColumns[0], {"s9", "hA"});
  Lay(m_Game, m_arrColumns[1], {"c5", "h2"});
  Card* pAce = FindCard(m_Game, "hA");
  EXPECT_TRUE(m_Game.TryMove(pAce, m_arrCells[0]));
  EXPECT_TRUE(m_Game.TryMove(pAce, m_arrColumns[2]));
  EXPECT_TRUE(m_Game.TryMove(pAce, m_arrCells[1]));
  EXPECT_TRUE(m_Game.TryMove(pAce, m_arrFoundations[0]));
  // Four moves leave three entries: a move worth nothing does not reach the host's score list.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{-1, -1, 100}))
      << "cell to column scores nothing";
  EXPECT_FALSE(m_Game.TryMove(pAce, m_arrColumns[3]));
  EXPECT_FALSE(m_Game.TryMove(pAce, m_arrCells[2]));
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "h2"), m_arrFoundations[0]));
  // The foundation now wants h3, so c5 fails on both suit and step.
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "c5"), m_arrFoundations[0]));
  EXPECT_EQ(PileText(m_arrFoundations[0]), "hA+ h2+ ");
}

}  // namespace
