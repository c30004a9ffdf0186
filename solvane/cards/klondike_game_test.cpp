/*
 * Plays Klondike against a fake host that collects scores and a table that records animations. The
 * tests act through OnPileClicked and TryMove, then compare piles, scores and recorded animations.
 * A fresh fixture is built and dealt for each test, but SetUp stops before OpenTable, so column
 * tops start face down unless a test opens the table. Animations and scores pile up during a test,
 * which is why some tests clear the animations before the step they measure.
 */
#include "solvane/cards/klondike_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class KlondikeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_pStock = m_Game.FindPile(PILE_STOCK);
    m_pWaste = m_Game.FindPile(PILE_WASTE);
    m_arrFoundations = PilesOf(m_Game, PILE_FOUNDATION);
    m_arrColumns = PilesOf(m_Game, PILE_TABLEAU);
  }
  std::vector<int32_t> WasteIndexes() const {
    std::vector<int32_t> arr;
    for (const Animation& a : m_Table.m_arrAnimations)
      if (a.nCommand == TABLE_STOCK_TO_WASTE) arr.push_back(a.nIndex);
    return arr;
  }
  // The host comes before the game because members are built in declaration order and the game's
  // constructor takes a reference to it.
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  KlondikeGame m_Game{m_Host};
  CardPile *m_pStock = nullptr, *m_pWaste = nullptr;
  std::vector<CardPile*> m_arrFoundations, m_arrColumns;
};

TEST_F(KlondikeTest, DealGivesColumnsOneToSevenAndTheRestToTheStock) {
  ASSERT_EQ(m_Game.GetPileCount(), 13);
  EXPECT_EQ(m_arrFoundations[0]->m_dwFlags, 0x15u);
  EXPECT_EQ(m_arrColumns[0]->m_dwFlags, 0x46u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(m_arrColumns[i]->m_arrCards.size(), i + 1);
    EXPECT_FALSE(m_arrColumns[i]->GetTop()->m_bFaceUp);
  }
  EXPECT_EQ(m_pStock->m_arrCards.size(), 24u);
  // The columns take 1 + 2 + ... + 7 = 28 cards, numbers 0 to 27, which leaves 24 for the stock;
  // card 51 goes down first and ends at the bottom.
  EXPECT_EQ(m_pStock->GetTop(), m_Game.GetCard(28));
  EXPECT_EQ(m_pStock->m_arrCards[0], m_Game.GetCard(51));
  // 510 is 10 * 51, ten draws for every card of the 52 but one. A change in how the shuffle uses
  // random numbers shows up here.
  EXPECT_EQ(m_Host.m_nDraws, 510);

  m_Game.OpenTable();
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(m_arrColumns[i]->GetTop()->m_bFaceUp);
    EXPECT_EQ(m_Table.m_arrAnimations[i].nIndex, static_cast<int32_t>(i));
  }
  EXPECT_FALSE(m_arrColumns[1]->m_arrCards[0]->m_bFaceUp) << "only the top cards turn";
}

TEST_F(KlondikeTest, StockDrawsThreeAndShortDrawsLandInTheRightmostPlaces) {
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(WasteIndexes(), (std::vector<int32_t>{0, 1, 2}));
  // Cards 28, 29 and 30 leave the stock in that order, so the last one drawn covers the other two.
  EXPECT_EQ(m_pWaste->GetTop(), m_Game.GetCard(30)) << "the third card from the stock's top";
  EXPECT_TRUE(m_pWaste->GetTop()->m_bFaceUp);
  while (!m_pStock->IsEmpty()) m_Game.OnPileClicked(m_pStock);  // 24 cards: eight draws of three
  m_Game.OnPileClicked(m_pStock);  // turn back; with one card fewer, seven draws leave two
  m_pStock->GetTop()->MoveTo(nullptr, false);
  // 23 cards less seven draws of three leave 2. The waste then holds 21, so the next draw starts
  // at place 3 - 2 = 1.
  for (int i = 0; i < 7; ++i) m_Game.OnPileClicked(m_pStock);
  ASSERT_EQ(m_pStock->m_arrCards.size(), 2u);
  m_Table.m_arrAnimations.clear();
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(WasteIndexes(), (std::vector<int32_t>{1, 2}));
}

TEST_F(KlondikeTest, FiveLeftDrawsThreeAndAnEmptyWasteTakesShortDrawsFromTheLeft) {
  // 24 - 19 leaves five: one full draw, then a short one of two.
  for (int i = 0; i < 19; ++i) m_pStock->GetTop()->MoveTo(nullptr, false);
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(WasteIndexes(), (std::vector<int32_t>{0, 1, 2}));
  m_Table.m_arrAnimations.clear();
  while (Card* p = m_pWaste->GetTop()) p->MoveTo(nullptr, false);
  // With the waste empty the short draw is not moved to the right, so its two cards take places 0
  // and 1 instead of 1 and 2.
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(WasteIndexes(), (std::vector<int32_t>{0, 1}));
}

TEST_F(KlondikeTest, TurningBackIsFreeThreeTimesThenCostsTwoHundredEachTime) {
  const std::string strStock = PileText(m_pStock);
  for (int nTurn = 1; nTurn <= 5; ++nTurn) {
    // Eight draws of three empty the 24-card stock, and the ninth click turns the waste back.
    for (int i = 0; i < 8; ++i) m_Game.OnPileClicked(m_pStock);
    ASSERT_TRUE(m_pStock->IsEmpty());
    m_Game.OnPileClicked(m_pStock);
    EXPECT_EQ(m_Game.GetRedeals(), nTurn);
    EXPECT_EQ(PileText(m_pStock), strStock) << "the first card turned comes first again";
  }
  // The three free turns never call AddScore, so only the fourth and fifth leave an entry.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{-200, -200}));
  while (Card* p = m_pStock->GetTop()) p->MoveTo(nullptr, false);
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(m_Game.GetRedeals(), 5) << "nothing to turn back";
}

TEST_F(KlondikeTest, ClickingAColumnTurnsItsFaceDownTopCardOnlyOnce) {
  m_Game.OnPileClicked(m_arrColumns[3]);
  EXPECT_TRUE(m_arrColumns[3]->GetTop()->m_bFaceUp);
  // The top is face up by now, so this click neither scores nor animates; foundations and null are
  // ignored as well.
  m_Game.OnPileClicked(m_arrColumns[3]);
  m_Game.OnPileClicked(m_arrFoundations[0]);
  m_Game.OnPileClicked(nullptr);
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{50}));
  EXPECT_EQ(
      m_Table.m_arrAnimations,
      (std::vector<Animation>{{TABLE_TURN_IN_PLACE, m_arrColumns[3]->GetTop()->GetLetters(), 0}}));
}

TEST_F(KlondikeTest, MovePointsWasteToColumnFoundationAndBack) {
  ClearTable(m_Game);
  Lay(m_Game, m_pWaste, {"hK", "sA"});
  Lay(m_Game, m_arrColumns[0], {"c2", "s3"});
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "c2"), m_arrFoundations[0])) << "not a top card";
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "sA"), m_arrFoundations[0]));
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "hK"), m_arrColumns[1]));
  Lay(m_Game, m_arrColumns[2], {"h3"});
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "sA"), m_arrColumns[2]))
      << "an Ace does not go on a 3";
  Lay(m_Game, m_arrColumns[3], {"d2"});
  // A black Ace fits on a red 2, one rank higher. Leaving the foundation costs 150, and going back
  // earns the full 100 again.
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "sA"), m_arrColumns[3]));
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "sA"), m_arrFoundations[0]));
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "hK"), m_pStock)) << "stock takes no drop";
  // Four accepted moves give four entries; the refused ones add none.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{100, 50, -150, 100}));
}

}  // namespace
