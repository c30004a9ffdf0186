/*
 * Checks GetEleven through the calls that make up a play: a click on a pile, then the step that
 * looks for a finished set. A fake host records the points and a recording table the animations.
 * The fixture starts with the table still opening, so its first deal lies face down until
 * OpenTable runs; one test builds its own game to cover a later deal. Tests compare card pointers
 * or lay out chosen cards, so the shuffle does not affect them.
 */
#include "solvane/cards/get_eleven_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class GetElevenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_arrPositions = PilesOf(m_Game, PILE_TABLEAU);
    m_pStock = m_Game.FindPile(PILE_STOCK);
    m_pWaste = m_Game.FindPile(PILE_SPREAD);
    m_pFoundation = m_Game.FindPile(PILE_FOUNDATION);
  }
  // Lays one free card (not yet on the table) of a rank letter and suit on a pile.
  Card* LayFree(CardPile* pPile, char cSuit, char cRank) {
    // Each suit holds four cards lettered A, so letters alone do not name one card; asking for no
    // pile picks one that is still unused. The result is null when none is left.
    for (int32_t i = 0; i < m_Game.GetCardCount(); ++i)
      if (Card* p = m_Game.GetCard(i); p->m_cSuit == cSuit && p->m_cRank == cRank && !p->m_pPile) {
        p->MoveTo(pPile, true);
        return p;
      }
    return nullptr;
  }
  // OnPileClicked only marks cards or turns the stock. Sets are removed in AfterAction, so the two
  // must run in this order.
  void Click(CardPile* pPile) {
    m_Game.OnPileClicked(pPile);
    m_Game.AfterAction();
  }
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  GetElevenGame m_Game{m_Host};
  std::vector<CardPile*> m_arrPositions;
  CardPile *m_pStock = nullptr, *m_pWaste = nullptr, *m_pFoundation = nullptr;
};

TEST_F(GetElevenTest, DeckHasAcesForCourtCardsAndItsRanksSumTo232) {
  int32_t nAces = 0, nSum = 0;
  for (int32_t i = 0; i < m_Game.GetCardCount(); ++i) {
    nAces += m_Game.GetCard(i)->m_cRank == 'A' ? 1 : 0;
    nSum += m_Game.GetCard(i)->GetRankValue(m_Game.GetRankLetters());
  }
  EXPECT_EQ(m_Game.GetCardCount(), 52);
  EXPECT_EQ(nAces, 16);
  // A suit adds up to 55 for ace to ten plus 3 for the extra aces, and 4 * 58 = 232 = 21 * 11 + 1.
  EXPECT_EQ(nSum, 232);
  EXPECT_NE(nSum % 11, 0) << "sets of eleven can never take every card";
}

TEST_F(GetElevenTest, FirstDealIsFaceDownAndTheOpeningTurnsAllAndStartsTheWaste) {
  ASSERT_EQ(m_arrPositions.size(), 22u);
  for (size_t i = 0; i < 22; ++i) {
    ASSERT_EQ(m_arrPositions[i]->m_arrCards.size(), 1u);
    EXPECT_FALSE(m_arrPositions[i]->GetTop()->m_bFaceUp);
    // Positions 0 to 21 take deck cards 51 down to 30, which leaves cards 29 to 0 for the stock
    // with card 0 on top.
    EXPECT_EQ(m_arrPositions[i]->GetTop(), m_Game.GetCard(51 - static_cast<int32_t>(i)));
  }
  EXPECT_EQ(m_pStock->m_arrCards.size(), 30u);
  EXPECT_EQ(m_pStock->GetTop(), m_Game.GetCard(0));
  EXPECT_FLOAT_EQ(m_arrPositions[1]->m_vOffset[1], -0.33333334f);
  EXPECT_FLOAT_EQ(m_arrPositions[5]->m_vOffset[1], -0.6666667f);
  std::vector<size_t> arrFree;
  for (size_t i = 0; i < 22; ++i)
    if (!m_arrPositions[i]->IsCovered()) arrFree.push_back(i);
  EXPECT_EQ(arrFree, (std::vector<size_t>{7, 20, 21}));

  m_Game.OpenTable();
  for (const CardPile* pPosition : m_arrPositions) EXPECT_TRUE(pPosition->GetTop()->m_bFaceUp);
  EXPECT_EQ(PileText(m_pWaste), m_Game.GetCard(0)->GetLetters() + "+ ");
  EXPECT_EQ(m_pStock->m_arrCards.size(), 29u);
  // The 22 turned positions fill entries 0 to 21, so the first waste card follows as entry 22.
  EXPECT_EQ(m_Table.m_arrAnimations[21].nCommand, TABLE_TURN_IN_PLACE);
  EXPECT_EQ(m_Table.m_arrAnimations[22],
            (Animation{TABLE_DEAL_FROM_STOCK, m_Game.GetCard(0)->GetLetters(), 5}));
}

TEST_F(GetElevenTest, ADealAfterTheOpeningLaysCardsFaceUpWithAWasteCard) {
  FakeSoloHost host;
  RecordingTable table;
  // This has to be set before NewGame, because the deal itself chooses between the two layouts.
  table.m_bOpening = false;
  GetElevenGame game(host);
  game.SetTable(&table);
  game.NewGame();
  EXPECT_TRUE(game.FindPile(PILE_TABLEAU)->GetTop()->m_bFaceUp);
  // With the positions holding cards 51 to 30, the waste gets card 29 and the stock the remaining
  // 29 cards.
  EXPECT_EQ(game.FindPile(PILE_SPREAD)->GetTop(), game.GetCard(29));
  EXPECT_EQ(game.FindPile(PILE_STOCK)->m_arrCards.size(), 29u);
}

TEST_F(GetElevenTest, MarkedCardsAddingUpToElevenLeaveAsOneSet) {
  ClearTable(m_Game);
  Card* p5 = LayFree(m_arrPositions[20], 'h', '5');
  Card* p8 = LayFree(m_arrPositions[21], 's', '8');
  Click(m_arrPositions[20]);
  Click(m_arrPositions[21]);
  EXPECT_TRUE(p5->m_bMarked && p8->m_bMarked) << "13 is no set: the marks stay";
  Click(m_arrPositions[21]);
  EXPECT_FALSE(p8->m_bMarked) << "a second click unmarks";
  // Both cards are still in play and p5 is still marked, so they must go before the sets below are
  // counted.
  p5->MoveTo(nullptr, false);
  p8->MoveTo(nullptr, false);

  struct Case {
    std::string strRanks;
    int32_t nRemoved;
  };
  // Cards from earlier sets lie in the foundation, which is not searched for marks, so each sum
  // starts from zero. The second set with an ace draws another dA, as the first one already has a
  // pile.
  for (const Case& c : {Case{"29", 2}, Case{"A37", 3}, Case{"0A", 2}, Case{"56", 2}}) {
    const size_t nBefore = m_pFoundation->m_arrCards.size();
    std::vector<Card*> arrSet;
    for (size_t i = 0; i < c.strRanks.size(); ++i) {
      CardPile* pPile = i == 0 ? m_pWaste : m_arrPositions[20 - i];  // the waste counts too
      arrSet.push_back(LayFree(pPile, 'd', c.strRanks[i]));
      Click(pPile);
    }
    EXPECT_EQ(m_pFoundation->m_arrCards.size(), nBefore + c.nRemoved) << c.strRanks;
    for (const Card* pCard : arrSet) EXPECT_FALSE(pCard->m_bFaceUp);
  }
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{100, 100, 100, 100}));
  // The waste was created after the positions, so its d5 is gathered before d6 and leaves after
  // it.
  EXPECT_EQ(m_Table.m_arrAnimations.back(), (Animation{TABLE_FLY_TO_PLACE, "d5", 500}))
      << "collected from the last pile, so they leave from the first";
}

TEST_F(GetElevenTest, AStockClickFillsTheFirstEmptyPositionAndCostsAPointEitherWay) {
  m_Game.OpenTable();
  Card* pOld = m_pWaste->GetTop();
  Click(m_pWaste);
  EXPECT_TRUE(pOld->m_bMarked);
  Click(m_pStock);
  EXPECT_EQ(m_pWaste->m_arrCards.size(), 2u) << "no empty position: the new card goes on the old";
  EXPECT_FALSE(pOld->m_bMarked);

  m_arrPositions[20]->GetTop()->MoveTo(nullptr, false);
  m_arrPositions[7]->GetTop()->MoveTo(nullptr, false);
  Card* pCovered = m_arrPositions[2]->GetTop();  // free once 7 and 12 are empty
  // Positions 7 and 12 are the two that cover position 2, so its card is free only after both are
  // emptied.
  m_arrPositions[12]->GetTop()->MoveTo(nullptr, false);
  // One card counts for 10 at most, so a lone mark can never complete a set and the card stays
  // whatever the shuffle gave.
  Click(m_arrPositions[2]);
  ASSERT_TRUE(pCovered->m_bMarked);
  Card* pToFill = m_pWaste->GetTop();
  Click(m_pStock);
  EXPECT_EQ(m_arrPositions[7]->GetTop(), pToFill) << "position 7 comes before 12 and 20";
  EXPECT_TRUE(m_arrPositions[2]->IsCovered());
  EXPECT_FALSE(pCovered->m_bMarked) << "a card covered again loses its mark";
  // The two stock clicks cost a point each, one with no empty position and one that filled
  // position 7; marking is free.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{-1, -1}));
}

TEST_F(GetElevenTest, UnsolvedBonusChargesStockWasteAndPyramidCards) {
  ClearTable(m_Game);
  for (int32_t i = 0; i < 52; ++i) {
    Card* pCard = m_Game.GetCard(i);
    // The cards split into 10 in the stock, 3 on the waste, 4 in the pyramid and 35 in the
    // foundation, which gives 10 * 10 + 5 * 3 + 4 = 119.
    pCard->MoveTo(i < 10   ? m_pStock
                  : i < 13 ? m_pWaste
                  : i < 17 ? m_arrPositions[i - 13]
                           : m_pFoundation,
                  true);
  }
  m_Game.CheckSolved();
  EXPECT_EQ(m_Game.GetSolvingBonus(), -119);
}

}  // namespace
