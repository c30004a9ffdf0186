/*
 * Checks the dealing, covering, dropping and scoring of Triple Peaks against a fake host that
 * records points and a table that records animations. Each test begins with a new game whose cards
 * still lie on the stock, so a test that needs dealt peaks calls OpenTable first. Tests of drops
 * and points then clear the table and lay a few chosen cards by hand, which keeps the shuffle out
 * of their results. Positions are addressed by their index in MakeSlots order: 0 to 2 are the peak
 * tops, 3 to 8 and 9 to 17 the middle layers, 18 to 27 the bottom row.
 */
#include "solvane/cards/triple_peaks_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"

namespace {

class TriplePeaksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table must be set before NewGame, because Deal asks whether the table is opening and
    // leaves the peaks empty if it is.
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    m_pStock = m_Game.FindPile(PILE_STOCK);
    m_pWaste = m_Game.FindPile(PILE_ROW);
    m_arrPositions = PilesOf(m_Game, PILE_TABLEAU);
  }
  // The host stands before the game because the game is constructed with a reference to it, and
  // members are made in declaration order.
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  TriplePeaksGame m_Game{m_Host};
  CardPile *m_pStock = nullptr, *m_pWaste = nullptr;
  std::vector<CardPile*> m_arrPositions;
};

TEST_F(TriplePeaksTest, TheFirstDealWaitsOnTheStockAndTheOpeningLaysThePeaksInLayers) {
  ASSERT_EQ(m_arrPositions.size(), 28u);
  EXPECT_EQ(m_pStock->m_arrCards.size(), 52u);
  // Deal fills the stock from the back of the deck, so card 0 is moved last and ends on top.
  EXPECT_EQ(m_pStock->GetTop(), m_Game.GetCard(0));
  // The count of occupied positions is 0 here, which alone would mean solved; the comparison of
  // the stock with the full card count prevents that.
  EXPECT_FALSE(m_Game.CheckSolved()) << "no position holds a card, but nothing was dealt yet";

  m_Game.OpenTable();
  for (size_t i = 0; i < 28; ++i) {
    ASSERT_EQ(m_arrPositions[i]->m_arrCards.size(), 1u);
    EXPECT_EQ(m_arrPositions[i]->GetTop(), m_Game.GetCard(static_cast<int32_t>(i)));
    EXPECT_TRUE(m_arrPositions[i]->GetTop()->m_bFaceUp);
  }
  EXPECT_EQ(PileText(m_pWaste), m_Game.GetCard(28)->GetLetters() + "+ ");
  EXPECT_EQ(m_pStock->m_arrCards.size(), 23u);
  std::vector<int32_t> arrIndexes;
  for (const Animation& a : m_Table.m_arrAnimations) {
    EXPECT_EQ(a.nCommand, TABLE_DEAL_FROM_STOCK);
    arrIndexes.push_back(a.nIndex);
  }
  // Two single steps come first, then groups of three. The index has risen to 11 after the 28th
  // card, so the waste card gets 11 + 7 = 18.
  EXPECT_EQ(arrIndexes, (std::vector<int32_t>{0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5,  5,  5,  6, 6,
                                              6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 18}));
  EXPECT_FALSE(m_Game.CheckSolved());
}

TEST_F(TriplePeaksTest, ADealAfterTheOpeningLaysThePeaksAtOnce) {
  FakeSoloHost host;
  RecordingTable table;
  // This has to be set before NewGame, since the choice between waiting on the stock and dealing
  // at once is made inside Deal.
  table.m_bOpening = false;
  TriplePeaksGame game(host);
  game.SetTable(&table);
  game.NewGame();
  const std::vector<CardPile*> arrPositions = PilesOf(game, PILE_TABLEAU);
  EXPECT_EQ(arrPositions[27]->GetTop(), game.GetCard(27));
  EXPECT_EQ(game.FindPile(PILE_ROW)->GetTop(), game.GetCard(28));
  // Cards 51 down to 29 go to the stock in that order, so 29 is on top and 52 - 29 = 23 cards lie
  // there.
  EXPECT_EQ(game.FindPile(PILE_STOCK)->GetTop(), game.GetCard(29));
  EXPECT_EQ(game.FindPile(PILE_STOCK)->m_arrCards.size(), 23u);
  EXPECT_TRUE(table.m_arrAnimations.empty());
}

// Every covered card lies half a cell below and between the two cards over it.
TEST_F(TriplePeaksTest, EachPositionIsCoveredByTheTwoCardsHalfACellAboveIt) {
  int32_t nCovered = 0;
  for (const CardPile* pPile : m_arrPositions) {
    // The offset is part of the place: position 0 has cell {1, 3} and offset {0.5, -0.5}, so it
    // lies at {1.5, 2.5}, and its covers 3 and 4 lie at {1, 2} and {2, 2}.
    const float x = pPile->m_nCol + pPile->m_vOffset[0], y = pPile->m_nRow + pPile->m_vOffset[1];
    if (pPile->m_nLayer == 3) {
      EXPECT_TRUE(pPile->m_arrCoveredBy.empty());
    }
    if (pPile->m_arrCoveredBy.empty()) continue;
    ++nCovered;
    ASSERT_EQ(pPile->m_arrCoveredBy.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      const CardPile* pOver = pPile->m_arrCoveredBy[k];
      EXPECT_EQ(pOver->m_nLayer, pPile->m_nLayer + 1);
      EXPECT_FLOAT_EQ(pOver->m_nCol + pOver->m_vOffset[0], x + (k == 0 ? -0.5f : 0.5f));
      EXPECT_FLOAT_EQ(pOver->m_nRow + pOver->m_vOffset[1], y - 0.5f);
    }
    EXPECT_FALSE(pPile->m_bShowPlace);
  }
  // The three upper layers give 3 + 6 + 9 = 18 covered positions; the ten of the bottom row have
  // no cover.
  EXPECT_EQ(nCovered, 18);
  EXPECT_EQ(m_arrPositions[0]->m_arrCoveredBy,
            (std::vector<CardPile*>{m_arrPositions[3], m_arrPositions[4]}));
  // Covers are stored as offsets from the position's own index: the last card of the second layer
  // has offsets 8 and 9, hence 8 + 8 = 16 and 8 + 9 = 17.
  EXPECT_EQ(m_arrPositions[8]->m_arrCoveredBy,
            (std::vector<CardPile*>{m_arrPositions[16], m_arrPositions[17]}));

  // Cards must be dealt first, because a position counts as covered only while a card lies on one
  // of the positions over it.
  m_Game.OpenTable();
  EXPECT_FALSE(m_arrPositions[18]->IsCovered()) << "the bottom row is free at once";
  EXPECT_TRUE(m_arrPositions[0]->IsCovered());
  m_arrPositions[3]->GetTop()->MoveTo(nullptr, false);
  EXPECT_TRUE(m_arrPositions[0]->IsCovered()) << "one of two covering cards is still there";
  m_arrPositions[4]->GetTop()->MoveTo(nullptr, false);
  EXPECT_FALSE(m_arrPositions[0]->IsCovered());
}

TEST_F(TriplePeaksTest, TheWasteTakesOneRankUpOrDownWithKingAndAceTouching) {
  struct Case {
    const char *szWaste, *szCard;
    bool bAccepted;
  };
  const Case ARR_CASES[] = {
      {"h7", "s6", true}, {"h7", "c8", true}, {"h7", "d7", false}, {"h7", "s5", false},
      {"hK", "sQ", true}, {"hK", "sA", true}, {"hA", "cK", true},  {"hA", "c3", false},
  };
  for (const Case& c : ARR_CASES) {
    ClearTable(m_Game);
    Lay(m_Game, m_pWaste, {c.szWaste});
    // Position 20 is in the bottom row, so no covering card can influence the answer and only the
    // ranks decide.
    Lay(m_Game, m_arrPositions[20], {c.szCard});
    EXPECT_EQ(m_Game.CanDrop(FindCard(m_Game, c.szCard), m_pWaste), c.bAccepted)
        << c.szCard << " on " << c.szWaste;
  }
  ClearTable(m_Game);
  Lay(m_Game, m_arrPositions[20], {"h9"});
  EXPECT_TRUE(m_Game.CanDrop(FindCard(m_Game, "h9"), m_pWaste)) << "an empty waste takes any card";
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "h9"), m_arrPositions[21]))
      << "positions take no drop";
}

TEST_F(TriplePeaksTest, ConsecutiveCardsRaiseTheStreakAndAStockDrawBreaksIt) {
  m_Game.OpenTable();
  ClearTable(m_Game);
  Lay(m_Game, m_pWaste, {"h7"});
  Lay(m_Game, m_pStock, {"c3"}, false);
  // The string gives one rank letter per position, with 0 for the ten, so positions 18 to 21 hold
  // s8, s9, s0 and s2.
  for (int i = 0; i < 4; ++i) Lay(m_Game, m_arrPositions[18 + i], {std::string("s") + "8902"[i]});
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "s8"), m_pWaste));
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "s9"), m_pWaste));
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "s0"), m_pWaste));
  EXPECT_EQ(m_Game.GetStreak(), 3);
  m_Game.OnPileClicked(m_pStock);
  EXPECT_EQ(PileText(m_pWaste), "h7+ s8+ s9+ s0+ c3+ ");
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "s0"), m_arrPositions[18]))
      << "nothing leaves the waste";
  // The stock is empty now and position 21 is not a stock, so both clicks return before any points
  // are given; otherwise further entries would show up in the scores below.
  m_Game.OnPileClicked(m_pStock);
  m_Game.OnPileClicked(m_arrPositions[21]);
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "s2"), m_pWaste));
  // The streak multiplies 20 by 1, 2 and 3. The draw costs 5 and resets it, so s2 on c3 is worth
  // 20 again rather than 80.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{20, 40, 60, -5, 20}));
}

TEST_F(TriplePeaksTest, SolvingBonusCountsTheStockOrTheCardsLeft) {
  m_Game.OpenTable();
  // MoveTo is called directly, without the drop rules, so the peaks can be emptied in index order
  // even though the covered cards come first.
  for (CardPile* pPosition : m_arrPositions) pPosition->GetTop()->MoveTo(m_pWaste, true);
  while (m_pStock->m_arrCards.size() > 10) m_pStock->GetTop()->MoveTo(m_pWaste, true);
  // CheckSolved must run before the bonus is read, because it stores the solved state that
  // GetSolvingBonus depends on.
  EXPECT_TRUE(m_Game.CheckSolved());
  // Ten cards are left on the stock: (10 + 50) * 10 = 600.
  EXPECT_EQ(m_Game.GetSolvingBonus(), 600);
  for (int i = 0; i < 5; ++i) m_pWaste->GetTop()->MoveTo(m_arrPositions[i], true);
  EXPECT_FALSE(m_Game.CheckSolved());
  // Five occupied positions on an unsolved table cost 50 each.
  EXPECT_EQ(m_Game.GetSolvingBonus(), -250);
}

}  // namespace
