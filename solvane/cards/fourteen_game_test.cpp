/*
 * Checks the rules of Fourteen by driving a real game with a fake host that records scores and a
 * table that records animations. The fixture deals a new game for each test and keeps its piles in
 * creation order. The first test looks at that deal; the others clear the table and lay out the
 * few cards they need. Moves go through TryMove, so the drop rule, the score and the clearing of
 * the pair are tested together.
 */
#include "solvane/cards/fourteen_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class FourteenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_arrCells = PilesOf(m_Game, PILE_SPREAD);
    m_pFoundation = m_Game.FindPile(PILE_FOUNDATION);
  }
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  // The game takes a reference to m_Host, which is therefore declared earlier: it is built first
  // and destroyed last.
  FourteenGame m_Game{m_Host};
  std::vector<CardPile*> m_arrCells;
  CardPile* m_pFoundation = nullptr;
};

TEST_F(FourteenTest, DealRoundRobinsFromTheBackAndTheOpeningTurnsEveryCard) {
  ASSERT_EQ(m_arrCells.size(), 12u);
  EXPECT_EQ(m_arrCells[0]->m_nRow, 2) << "the far row first";
  EXPECT_EQ(m_arrCells[11]->m_nRow, 0);
  EXPECT_EQ(m_pFoundation->m_dwFlags, 0x7000000u);
  for (size_t i = 0; i < 12; ++i) {
    // Twelve cells of four take 48 of the 52 cards, and the last four go to the first four cells.
    EXPECT_EQ(m_arrCells[i]->m_arrCards.size(), i < 4 ? 5u : 4u);
    EXPECT_FALSE(m_arrCells[i]->m_bShowPlace);
    for (const Card* pCard : m_arrCells[i]->m_arrCards) EXPECT_FALSE(pCard->m_bFaceUp);
  }
  EXPECT_EQ(m_arrCells[0]->m_arrCards[0], m_Game.GetCard(51));
  EXPECT_EQ(m_arrCells[1]->m_arrCards[0], m_Game.GetCard(50));
  // The second round starts twelve cards later, at 51 - 12 = 39. Card 0 is dealt last, at step 51
  // = 4 * 12 + 3, hence cell 3, index 4.
  EXPECT_EQ(m_arrCells[0]->m_arrCards[1], m_Game.GetCard(39));
  EXPECT_EQ(m_arrCells[3]->m_arrCards[4], m_Game.GetCard(0));

  m_Game.OpenTable();
  for (int32_t i = 0; i < 52; ++i) EXPECT_TRUE(m_Game.GetCard(i)->m_bFaceUp);
  ASSERT_EQ(m_Table.m_arrAnimations.size(), 52u);
  // Each cell turns from its top down, so the first animation is the fifth card of cell 0, deck
  // card 51 - 48 = 3, and the fifth animation is its bottom card.
  EXPECT_EQ(m_Table.m_arrAnimations[0],
            (Animation{TABLE_TURN_DEALT, m_Game.GetCard(3)->GetLetters(), 4}));
  EXPECT_EQ(m_Table.m_arrAnimations[4].nIndex, 0);
}

TEST_F(FourteenTest, OnlyCardsAddingUpToFourteenPair) {
  struct Case {
    const char *szTarget, *szCard;
    bool bAccepted;
  };
  // The letter 0 ranks as 10, so h0 needs a four. The refused pairs add up to 15 and 26.
  const Case ARR_CASES[] = {
      {"h7", "s7", true}, {"h9", "s6", false}, {"h9", "s5", true}, {"hK", "sA", true},
      {"hA", "sK", true}, {"hQ", "s2", true},  {"hJ", "s3", true}, {"h0", "s4", true},
      {"h8", "d6", true}, {"hK", "sK", false},
  };
  for (const Case& c : ARR_CASES) {
    ClearTable(m_Game);
    Lay(m_Game, m_arrCells[0], {c.szTarget});
    Lay(m_Game, m_arrCells[5], {c.szCard});
    EXPECT_EQ(m_Game.CanDrop(FindCard(m_Game, c.szCard), m_arrCells[0]), c.bAccepted)
        << c.szCard << " on " << c.szTarget;
  }
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "hK"), m_arrCells[7]))
      << "an empty cell takes nothing";
}

TEST_F(FourteenTest, APairScoresAHundredAndBothCardsLeaveFaceDown) {
  ClearTable(m_Game);
  Lay(m_Game, m_arrCells[0], {"c2", "h9"});
  Lay(m_Game, m_arrCells[1], {"s5"});
  ASSERT_TRUE(m_Game.TryMove(FindCard(m_Game, "s5"), m_arrCells[0]));
  EXPECT_EQ(PileText(m_arrCells[0]), "c2+ ");
  // The top card s5 is animated first, but h9 is moved first, so the foundation and the animations
  // show opposite orders.
  EXPECT_EQ(PileText(m_pFoundation), "h9- s5- ");
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{100}));
  EXPECT_EQ(m_Table.m_arrAnimations, (std::vector<Animation>{{TABLE_MOVE_RUN, "s5", 0},
                                                             {TABLE_TO_FOUNDATION, "s5", 0},
                                                             {TABLE_TO_FOUNDATION, "h9", 1}}));
  m_Game.DoMove(FindCard(m_Game, "c2"), m_arrCells[0]);
  EXPECT_EQ(PileText(m_arrCells[0]), "c2+ ") << "a move onto its own pile takes nothing off";
  EXPECT_FALSE(m_Game.CheckSolved());
  EXPECT_EQ(m_Game.GetSolvingBonus(), 0);
}

TEST_F(FourteenTest, TheLastPairSolvesTheGameForFiveHundred) {
  ClearTable(m_Game);
  // Only the two sevens laid out next are then missing from the foundation, so a single pair
  // finishes the game.
  for (int32_t i = 0; i < m_Game.GetCardCount(); ++i)
    m_Game.GetCard(i)->MoveTo(m_pFoundation, false);
  Lay(m_Game, m_arrCells[2], {"d7"});
  Lay(m_Game, m_arrCells[9], {"c7"});
  EXPECT_FALSE(m_Game.CheckSolved());
  ASSERT_TRUE(m_Game.TryMove(FindCard(m_Game, "c7"), m_arrCells[2]));
  EXPECT_TRUE(m_Game.CheckSolved());
  EXPECT_EQ(m_Game.GetSolvingBonus(), 500);
}

}  // namespace
