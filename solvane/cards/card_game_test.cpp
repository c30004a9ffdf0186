/*
 * Checks the shared card rules through a Klondike game, with FreeCell joining in for its column
 * flags and a repeatable deal. The fixture deals a real game and then takes every card off the
 * piles, so each test lays just the position it needs. Stacking and drop tests are driven by
 * tables of cases, while move tests read the scores kept by the host and the animations kept by
 * the table. The deck tests at the end build their own host and game.
 */
#include "solvane/cards/card_game.h"

#include <gtest/gtest.h>

#include "solvane/cards/card_fixture.h"
#include "solvane/cards/freecell_game.h"
#include "solvane/cards/klondike_game.h"

namespace {

class CardGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Game.SetTable(&m_Table);
    m_Game.NewGame();
    // The deck and the piles remain, but no pile holds a card and every card is face down.
    ClearTable(m_Game);
    m_arrColumns = PilesOf(m_Game, PILE_TABLEAU);
    m_arrFoundations = PilesOf(m_Game, PILE_FOUNDATION);
  }
  FakeSoloHost m_Host;
  RecordingTable m_Table;
  // Declared after the host, which its constructor takes by reference; members are built in the
  // order of declaration.
  KlondikeGame m_Game{m_Host};
  std::vector<CardPile*> m_arrColumns, m_arrFoundations;
};

TEST_F(CardGameTest, CanStackChecksEveryRuleFlag) {
  struct Case {
    const char *szLower, *szUpper;
    uint32_t dwFlags;
    bool bExpected;
  };
  const Case ARR_CASES[] = {
      {"h5", "s6", PF_ASCENDING, true},
      {"h5", "s5", PF_ASCENDING, false},
      {"h5", "s4", PF_ASCENDING, false},
      {"h5", "s4", PF_DESCENDING, true},
      {"h5", "s5", PF_DESCENDING, false},
      {"h5", "s7", PF_STEP_ONE, false},
      {"h5", "s4", PF_STEP_ONE, true},
      {"h5", "s6", PF_STEP_ONE, true},
      {"hK", "sA", PF_STEP_WRAP, true},
      {"hA", "sK", PF_STEP_WRAP, true},
      {"hQ", "sK", PF_STEP_WRAP, true},
      {"hJ", "sK", PF_STEP_WRAP, false},
      {"hK", "sA", PF_STEP_ONE, false},
      {"h5", "h9", PF_SAME_SUIT, true},
      {"h5", "d9", PF_SAME_SUIT, false},
      {"h5", "d9", PF_SAME_COLOUR, true},
      {"c5", "s9", PF_SAME_COLOUR, true},
      {"h5", "s9", PF_SAME_COLOUR, false},
      {"h5", "s9", PF_ALT_COLOUR, true},
      {"h5", "d9", PF_ALT_COLOUR, false},
      {"h5", "s4", 0x46, true},
      {"h5", "d4", 0x46, false},
      {"h0", "sJ", PF_ASCENDING | PF_STEP_ONE, true},
      {"h5", "s9", PF_SINGLE | PF_NO_TAKE, true},  // only the low byte is a stacking rule
  };
  for (const Case& c : ARR_CASES) {
    Card* pLower = FindCard(m_Game, c.szLower);
    Card* pUpper = FindCard(m_Game, c.szUpper);
    // Clearing the table left the cards face down, and CanStack refuses any pair with a face-down
    // card before it looks at the flags.
    pLower->m_bFaceUp = pUpper->m_bFaceUp = true;
    EXPECT_EQ(m_Game.CanStack(pLower, pUpper, c.dwFlags), c.bExpected)
        << c.szLower << " under " << c.szUpper << " flags " << std::hex << c.dwFlags;
  }
  Card* pDown = FindCard(m_Game, "d3");
  pDown->m_bFaceUp = false;
  // With no flags set, only the face-down card can cause the refusal.
  EXPECT_FALSE(m_Game.CanStack(FindCard(m_Game, "h5"), pDown, 0));
  EXPECT_FALSE(m_Game.CanStack(nullptr, FindCard(m_Game, "h5"), 0));
}

TEST_F(CardGameTest, CanDropTableForEmptyAndFilledPiles) {
  // These piles belong to the test and not to the game, which lets it try flag combinations
  // directly against CanDrop.
  CardPile cell(PILE_CELL, 0, 0, PF_SINGLE);
  CardPile freeColumn(PILE_TABLEAU, 0, 0, FreeCellGame::COLUMN_FLAGS);
  CardPile noDrop(PILE_WASTE, 0, 0, PF_NO_DROP);
  CardPile both(PILE_TABLEAU, 0, 0, PF_ASCENDING | PF_DESCENDING);
  // s7 is the lone top card here, while h8 has a card on it; the cell cases below depend on that
  // difference.
  Lay(m_Game, m_arrColumns[0], {"c9", "h8", "s7"});
  Lay(m_Game, m_arrColumns[1], {"d5"});
  Lay(m_Game, m_arrColumns[2], {"hQ"}, false);
  struct Case {
    const char* szCard;
    CardPile* pTarget;
    bool bExpected;
    const char* szWhy;
  };
  const Case ARR_CASES[] = {
      {"s7", m_arrColumns[3], false, "an empty Klondike column takes only a King"},
      {"cK", m_arrColumns[3], true, "King on an empty column"},
      {"s7", &freeColumn, true, "an empty FreeCell column takes any card"},
      {"h8", &freeColumn, true, "and a run"},
      {"s7", m_arrFoundations[0], false, "an empty foundation takes only an Ace"},
      {"hA", m_arrFoundations[0], true, "Ace on an empty foundation"},
      {"s7", &cell, true, "a lone top card into an empty cell"},
      {"h8", &cell, false, "not a card with others on it"},
      {"s7", &noDrop, false, "no drop"},
      {"cK", &both, true, "both directions: the King rule wins"},
      {"hA", &both, false, "both directions: not the Ace"},
      {"c4", m_arrColumns[1], true, "black 4 on red 5"},
      {"h4", m_arrColumns[1], false, "same colour"},
      {"s7", m_arrColumns[2], false, "face-down top card"},
  };
  for (const Case& c : ARR_CASES) {
    Card* pCard = FindCard(m_Game, c.szCard);
    // A card not laid above gets a spare column to itself. In no pile it would not count as a top
    // card, and the foundation would refuse even the Ace.
    if (!pCard->m_pPile) pCard->MoveTo(m_arrColumns[4], true);
    EXPECT_EQ(m_Game.CanDrop(pCard, c.pTarget), c.bExpected) << c.szWhy;
    // Leaves the spare column empty, so the next borrowed card also lies there alone.
    if (pCard->m_pPile == m_arrColumns[4]) pCard->MoveTo(nullptr, false);
  }
  Lay(m_Game, &cell, {"dJ"});
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "s7"), &cell)) << "a filled cell takes nothing";
  // The target column takes any card, so the refusal of c3 can only come from the pile it lies in.
  CardPile noTake(PILE_FOUNDATION, 0, 0, PF_NO_TAKE);
  Lay(m_Game, &noTake, {"c3"});
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "c3"), &freeColumn))
      << "nothing leaves a pile without take";
  EXPECT_FALSE(m_Game.CanDrop(nullptr, &cell));
}

TEST_F(CardGameTest, FoundationsTakeOnlyALoneTopCardAndFaceDownCardsNeverMove) {
  Lay(m_Game, m_arrFoundations[0], {"hA"});
  // h2 is the next card after hA, so what stops it is the s9 on top of it.
  Lay(m_Game, m_arrColumns[0], {"h2", "s9"});
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "h2"), m_arrFoundations[0]))
      << "a run never lands on a foundation";
  // The same rule on an empty foundation: sA has the right rank but lies under dA.
  Lay(m_Game, m_arrColumns[1], {"sA", "dA"});
  EXPECT_FALSE(m_Game.CanDrop(FindCard(m_Game, "sA"), m_arrFoundations[1]));
  // A face-up King could go to the empty column, so only its being face down stops this one.
  Lay(m_Game, m_arrColumns[2], {"cK"}, false);
  EXPECT_FALSE(m_Game.TryMove(FindCard(m_Game, "cK"), m_arrColumns[3]));
  EXPECT_EQ(m_arrColumns[3]->m_arrCards.size(), 0u);
}

TEST_F(CardGameTest, ShiftsCountOncePerMovedCardAndMovesOntoTheOwnPileDoNothing) {
  Lay(m_Game, m_arrColumns[0], {"sK", "hQ", "cJ"});
  Lay(m_Game, m_arrColumns[1], {"dK"});
  // hQ already lies in this column, so DoMove returns before it scores or animates anything.
  m_Game.DoMove(FindCard(m_Game, "hQ"), m_arrColumns[0]);
  EXPECT_TRUE(m_Host.m_arrScores.empty());
  EXPECT_TRUE(m_Table.m_arrAnimations.empty());

  Lay(m_Game, m_arrColumns[2], {"cQ", "d0"});
  EXPECT_TRUE(m_Game.TryMove(FindCard(m_Game, "cQ"), m_arrColumns[1]));  // a run of two
  EXPECT_EQ(PileText(m_arrColumns[1]), "dK+ cQ+ d0+ ");
  // The last number counts the cards of the run from 0, starting with the card that was moved.
  EXPECT_EQ(m_Table.m_arrAnimations, (std::vector<Animation>{{7, "cQ", 0}, {7, "d0", 1}}));
  EXPECT_EQ(m_Game.GetShiftedCount(), 1) << "only the moved card is recorded";
  // DoMove is needed here, because TryMove would refuse a Queen on an empty Klondike column.
  m_Game.DoMove(FindCard(m_Game, "cQ"), m_arrColumns[2]);
  m_Game.DoMove(FindCard(m_Game, "cQ"), m_arrColumns[1]);
  // The card shifted three times, but its id was new only the first time, so a single score of 1
  // is on record.
  EXPECT_EQ(m_Host.m_arrScores, (std::vector<int32_t>{1})) << "a repeated shift scores nothing";
  EXPECT_EQ(m_Game.GetShiftedCount(), 1);
  m_Game.Reset();
  EXPECT_EQ(m_Game.GetShiftedCount(), 0);
}

TEST_F(CardGameTest, MoveKindsByPileTypes) {
  // GetMoveKind reads only the pile types, so these piles can stay empty and the card need not lie
  // in any of them.
  CardPile waste(PILE_WASTE, 0, 0, 0), cell(PILE_CELL, 0, 0, 0), row(PILE_ROW, 0, 0, 0),
      spread(PILE_SPREAD, 0, 0, 0);
  CardPile* pColumn = m_arrColumns[0];
  CardPile* pFoundation = m_arrFoundations[0];
  Card* pCard = FindCard(m_Game, "s5");
  struct Case {
    CardPile *pSource, *pTarget;
    int32_t nKind;
  };
  // The order matters: the spread shift records s5, so the column shift after it gives MOVE_NONE.
  // Cell to column gives MOVE_NONE because neither an exact entry nor a fallback matches it.
  const Case ARR_CASES[] = {
      {&waste, pFoundation, MOVE_TO_FOUNDATION},
      {&waste, pColumn, MOVE_WASTE_TO_TABLEAU},
      {pFoundation, pColumn, MOVE_FROM_FOUNDATION},
      {pColumn, &cell, MOVE_TO_CELL},
      {&cell, pColumn, MOVE_NONE},
      {pColumn, &row, MOVE_TO_FOUNDATION},
      {pFoundation, pFoundation, MOVE_NONE},
      {nullptr, pColumn, MOVE_NONE},
      {&spread, &spread, MOVE_SHIFT},
      {pColumn, pColumn, MOVE_NONE},  // s5 already shifted
  };
  for (const Case& c : ARR_CASES)
    EXPECT_EQ(m_Game.GetMoveKind(c.pSource, c.pTarget, pCard), c.nKind);
  EXPECT_EQ(m_Game.GetMoveKind(pColumn, pColumn, nullptr), MOVE_NONE);
}

TEST_F(CardGameTest, SolvingBonusNeedsAllCardsOnFoundationsAndCostsTenPerShiftedCard) {
  EXPECT_FALSE(m_Game.CheckSolved());
  EXPECT_EQ(m_Game.GetSolvingBonus(), 0);
  Lay(m_Game, m_arrColumns[0], {"sK"});
  Lay(m_Game, m_arrColumns[1], {"hK"});
  Lay(m_Game, m_arrColumns[2], {"dQ"});
  // The same Queen goes to and fro three times, yet the set holds her id once, so the bonus loses
  // 10 points and not 30.
  m_Game.DoMove(FindCard(m_Game, "dQ"), m_arrColumns[0]);
  m_Game.DoMove(FindCard(m_Game, "dQ"), m_arrColumns[2]);
  m_Game.DoMove(FindCard(m_Game, "dQ"), m_arrColumns[0]);
  // i / 13 runs from 0 to 3 and sends each suit to its own foundation. MoveTo goes past DoMove, so
  // no shift is added.
  for (int32_t i = 0; i < m_Game.GetCardCount(); ++i)
    m_Game.GetCard(i)->MoveTo(m_arrFoundations[i / 13], true);
  EXPECT_EQ(m_Game.GetSolvingBonus(), 0) << "read only after the solved test";
  EXPECT_TRUE(m_Game.CheckSolved());
  EXPECT_EQ(m_Game.GetSolvingBonus(), (200 - 1 + 52) * 10);
  // Clears the solved flag and the shifted cards but leaves the foundations full. The next solved
  // test passes at once, and the bonus is (200 - 0 + 52) * 10 = 2520.
  m_Game.Reset();
  EXPECT_EQ(m_Game.GetSolvingBonus(), 0);
  EXPECT_TRUE(m_Game.CheckSolved());
  EXPECT_EQ(m_Game.GetSolvingBonus(), 2520);
}

TEST(CardDeal, StandardDeckOrderAndShuffleDrawsTenPassesOfValues) {
  FakeSoloHost host;
  KlondikeGame game(host);
  game.BuildDeck();
  ASSERT_EQ(game.GetCardCount(), 52);
  EXPECT_EQ(game.GetCard(0)->GetLetters(), "dA");
  EXPECT_EQ(game.GetCard(9)->GetLetters(), "d0");
  EXPECT_EQ(game.GetCard(51)->GetLetters(), "cK");
  EXPECT_EQ(game.GetCard(51)->m_nId - game.GetCard(0)->m_nId, 51);
  // The code holds the suit letter in the high byte and the rank letter in the low one.
  EXPECT_EQ(game.GetCard(13)->GetCode(), 'h' * 256 + 'A');
  EXPECT_TRUE(game.GetCard(26)->IsBlack());
  EXPECT_FALSE(game.GetCard(13)->IsBlack());
  // Rank values start at 1 for the Ace, so the Queen at place 50, twelfth of the last suit, has
  // value 12.
  EXPECT_EQ(game.GetCard(50)->GetRankValue(RANK_LETTERS), 12);
  EXPECT_EQ(game.GetCard(-1), nullptr);
  EXPECT_EQ(game.GetCard(52), nullptr);
  game.Shuffle();
  EXPECT_EQ(host.m_nDraws, 10 * 51);
}

TEST(CardDeal, SameGeneratorStateGivesTheSameDealEveryTime) {
  auto Deal = [](uint32_t nSeed) {
    FakeSoloHost host;
    // Set before NewGame, since the deal draws from this state.
    host.m_nState = nSeed;
    FreeCellGame game(host);
    game.NewGame();
    std::string str;
    for (const CardPile* p : PilesOf(game, PILE_TABLEAU)) str += PileText(p) + "| ";
    return str;
  };
  EXPECT_EQ(Deal(7), Deal(7));
  EXPECT_NE(Deal(7), Deal(8));
}

}  // namespace
