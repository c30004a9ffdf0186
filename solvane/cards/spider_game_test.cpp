/*
 * Checks one-suit Spider on a fake host and a recording table. Some tests use the shuffled deal;
 * others clear the table and lay exact columns by rank. Completed runs leave only in AfterAction,
 * which the tests call themselves after a move or a deal, as neither TryMove nor a click on the
 * stock removes a run. SetUp deals but does not open the table, so column tops are face down at
 * first.
 */
#include "solvane/cards/spider_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class SpiderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_pStock = m_Game.FindPile(PILE_STOCK);
    m_pFoundation = m_Game.FindPile(PILE_FOUNDATION);
    m_arrColumns = PilesOf(m_Game, PILE_TABLEAU);
  }
  // Spider holds eight cards of each rank: take the first one not yet on the table.
  void LayFree(CardPile* pPile, const std::string& strRanks, bool bFaceUp = true) {
    // Ranks are laid from left to right, so the last letter ends on top. Cards already in a pile
    // are passed over, and a rank with no free card left is skipped without a word.
    for (char cRank : strRanks)
      for (int32_t i = 0; i < m_Game.GetCardCount(); ++i)
        if (Card* p = m_Game.GetCard(i); p->m_cRank == cRank && !p->m_pPile) {
          p->MoveTo(pPile, bFaceUp);
          break;
        }
  }
  // Every column gets one face-down card, so none is empty.
  void FillColumns() {
    // Two ranks are needed because ten cards of one rank would be two more than the deck has.
    for (size_t i = 0; i < m_arrColumns.size(); ++i)
      LayFree(m_arrColumns[i], i < 5 ? "2" : "3", false);
  }
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  SpiderGame m_Game{m_Host};
  CardPile *m_pStock = nullptr, *m_pFoundation = nullptr;
  std::vector<CardPile*> m_arrColumns;
};

TEST_F(SpiderTest, DealGivesSixesThenFivesAndFiftyToTheStock) {
  ASSERT_EQ(m_Game.GetCardCount(), 104);
  for (int32_t i = 0; i < 104; ++i) EXPECT_EQ(m_Game.GetCard(i)->m_cSuit, 's');
  ASSERT_EQ(m_arrColumns.size(), 10u);
  EXPECT_EQ(m_Game.GetPile(0), m_pStock);
  EXPECT_EQ(m_pStock->m_dwFlags, 0xA4000000u);
  // The group size sits in the top four bits of the flags: 0xA is 10, one card for each column.
  // The foundation's 0xD is 13, the length of a run.
  EXPECT_EQ(m_pStock->GetGroupSize(), 10u);
  EXPECT_EQ(m_pFoundation->m_dwFlags, 0xD6000000u);
  EXPECT_EQ(m_arrColumns[0]->m_dwFlags, 0x200006u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(m_arrColumns[i]->m_arrCards.size(), i < 4 ? 6u : 5u);
    EXPECT_FALSE(m_arrColumns[i]->GetTop()->m_bFaceUp);
  }
  // Column 0 takes cards 0 to 5, so card 6 is the first of column 1.
  EXPECT_EQ(m_arrColumns[1]->m_arrCards[0], m_Game.GetCard(6))
      << "dealt from the front of the deck";
  // Four columns of six and six of five use 54 cards, and 104 - 54 = 50.
  EXPECT_EQ(m_pStock->m_arrCards.size(), 50u);
  EXPECT_EQ(m_pStock->GetTop(), m_Game.GetCard(54));
  EXPECT_EQ(m_pStock->m_arrCards[0], m_Game.GetCard(103));
  EXPECT_EQ(m_Host.m_nDraws, 10 * 103);

  m_Game.OpenTable();
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(m_arrColumns[i]->GetTop()->m_bFaceUp);
    EXPECT_FALSE(m_arrColumns[i]->m_arrCards[0]->m_bFaceUp);
    EXPECT_EQ(m_Table.m_arrAnimations[i].nCommand, TABLE_TURN_IN_PLACE);
    EXPECT_EQ(m_Table.m_arrAnimations[i].nIndex, static_cast<int32_t>(i));
  }
}

TEST_F(SpiderTest, StockDealIsRefusedWhileAColumnIsEmptyAndOtherwiseFeedsEveryColumn) {
  m_Game.OpenTable();
  m_Table.m_arrAnimations.clear();
  // Ends up as the bottom card of column 7, the last one taken off, and is put back later so that
  // the deal can go ahead.
  Card* pLast = nullptr;
  while (Card* p = m_arrColumns[7]->GetTop()) (pLast = p)->MoveTo(nullptr, false);
  const std::string strStock = PileText(m_pStock);
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(PileText(m_pStock), strStock) << "an empty column blocks the deal";
  EXPECT_TRUE(m_Table.m_arrAnimations.empty());

  pLast->MoveTo(m_arrColumns[7], true);
  while (m_pStock->m_arrCards.size() > 10) m_pStock->GetTop()->MoveTo(nullptr, false);
  // The back of a pile's array is its top, so the reversed copy lists the cards in the order they
  // will be dealt. It must be taken before the click empties the stock.
  std::vector<Card*> arrDealt(m_pStock->m_arrCards.rbegin(), m_pStock->m_arrCards.rend());
  m_Game.OnPileClicked(m_pStock);
  EXPECT_TRUE(m_pStock->IsEmpty());
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(m_arrColumns[i]->GetTop(), arrDealt[i]) << "the stock's top card goes to column 0";
    EXPECT_TRUE(arrDealt[i]->m_bFaceUp);
    EXPECT_EQ(m_Table.m_arrAnimations[i],
              (Animation{TABLE_DEAL_FROM_STOCK, "s" + std::string(1, arrDealt[i]->m_cRank),
                         static_cast<int32_t>(i)}));
  }
  EXPECT_TRUE(m_Host.m_arrScores.empty()) << "dealing scores nothing";
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(m_Table.m_arrAnimations.size(), 10u) << "an empty stock deals nothing";
}

TEST_F(SpiderTest, ACompletedRunLeavesForTheFoundationAndItsFourteenthCardStays) {
  ClearTable(m_Game);
  LayFree(m_arrColumns[0], "5", false);
  // King to 2 over a face-down 5 makes 13 cards, enough for the length test, but the thirteenth
  // from the top is the 5 and not a King, so no run is found.
  LayFree(m_arrColumns[0], "KQJ098765432");
  LayFree(m_arrColumns[1], "9A");
  m_Game.AfterAction();
  EXPECT_TRUE(m_pFoundation->IsEmpty()) << "twelve cards are no run";
  EXPECT_FALSE(m_Game.TryMove(m_arrColumns[1]->m_arrCards[0], m_arrColumns[0]))
      << "9 A is not a run";
  // The Ace fits on the 2 and completes the run, but the cards stay in the column until
  // AfterAction.
  ASSERT_TRUE(m_Game.TryMove(m_arrColumns[1]->GetTop(), m_arrColumns[0]));
  m_Table.m_arrAnimations.clear();
  m_Game.AfterAction();
  EXPECT_EQ(m_pFoundation->m_arrCards.size(), 13u);
  EXPECT_EQ(PileText(m_arrColumns[0]), "s5- ") << "the card under the run is not turned";
  // The run is taken off from the Ace up, so the King arrives last and lies on top.
  EXPECT_EQ(m_pFoundation->GetTop()->m_cRank, 'K');
  ASSERT_EQ(m_Table.m_arrAnimations.size(), 13u);
  EXPECT_EQ(m_Table.m_arrAnimations[0], (Animation{TABLE_TO_FOUNDATION, "sA", 0}));
  EXPECT_EQ(m_Table.m_arrAnimations[12], (Animation{TABLE_TO_FOUNDATION, "sK", 12}));
  // 1 for the Ace's first shift between columns, then 1000 for the run.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{1, 1000}));

  m_Game.OnPileClicked(m_arrColumns[0]);
  m_Game.OnPileClicked(m_arrColumns[0]);
  EXPECT_EQ(m_Host.m_arrScores.back(), 20) << "turning the uncovered card is a click, once";
  EXPECT_EQ(m_Host.m_arrScores.size(), 3u);
}

TEST_F(SpiderTest, ARunCompletedByAStockDealLeavesAfterTheDeal) {
  ClearTable(m_Game);
  FillColumns();
  LayFree(m_arrColumns[4], "KQJ098765432");
  // The last letter is the stock's top. Columns 0 to 3 take the four 5s at the end, and column 4
  // takes the Ace before them.
  LayFree(m_pStock, "66665A5555",
          false);  // the stock's top goes to column 0, so the Ace to column 4
  m_Game.OnPileClicked(m_pStock);
  ASSERT_EQ(m_arrColumns[4]->GetTop()->m_cRank, 'A');
  m_Game.AfterAction();
  EXPECT_EQ(m_pFoundation->m_arrCards.size(), 13u);
  EXPECT_EQ(PileText(m_arrColumns[4]), "s2- ");
  // A single entry, because the deal itself scores nothing.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{1000}));
  EXPECT_EQ(m_Game.GetSolvingBonus(), 0) << "not solved";
}

TEST_F(SpiderTest, SolvedWithAllEightRunsAndTheBaseBonus) {
  ClearTable(m_Game);
  // Eight runs of 13 use up all 104 cards, so LayFree finds a free card for every letter.
  for (int nRun = 0; nRun < 8; ++nRun) LayFree(m_pFoundation, "A234567890JQK");
  EXPECT_TRUE(m_Game.CheckSolved());
  // The cards were laid straight onto the foundation, so no shift is taken off: (200 - 0 + 104) *
  // 10 = 3040.
  EXPECT_EQ(m_Game.GetSolvingBonus(), (200 + 104) * 10);
}

}  // namespace
