/*
 * Checks that a solitaire's deal follows from its seeds, equals what a client session deals, and
 * that written moves replay through the rules with the expected scores and refusals. Deals are
 * compared as TableText output, which shows the piles, their cards and which way up these lie. The
 * DealReplay fixture empties a dealt FreeCell table, lays chosen cards with Lay(), plays text
 * moves and reads piles back with Pile(). The random generator is process-wide, so a test that
 * makes a game by hand must seed it just before.
 */
#include "tools/deal/deal_table.h"

#include <gtest/gtest.h>

#include "engine/random/random_mt.h"
#include "engine/session_core/session_fakes.h"
#include "engine/session_core/session_setup.h"
#include "solvane/session/game.h"

namespace {

const uint32_t ARR_KINDS[] = {GAME_TYPE_FREECELL,     GAME_TYPE_KLONDIKE, GAME_TYPE_SPIDER,
                              GAME_TYPE_TRIPLE_PEAKS, GAME_TYPE_FOURTEEN, GAME_TYPE_GET_ELEVEN};

std::string DealText(uint32_t nKind, const DealSeeds& seeds) {
  // The temporary table lives until the whole expression is done, so the text is built before the
  // game is freed. The kind must be a solitaire, as Deal's null result is not tested.
  return TableText(DealTable::Deal(nKind, seeds)->GetGame());
}

TEST(DealTool, TheSameSeedsPrintTheSameDealAndAnyChangedSeedAnother) {
  const DealSeeds seeds = SeedsFromGameId(4711);
  for (uint32_t nKind : ARR_KINDS) {
    const std::string strDeal = DealText(nKind, seeds);
    EXPECT_EQ(DealText(nKind, seeds), strDeal) << nKind;
    // The first, a middle and the last of the 24 seeds, so a generator fed with only part of the
    // list would be noticed.
    for (size_t i : {size_t{0}, size_t{11}, size_t{23}}) {
      DealSeeds changed = seeds;
      ++changed[i];
      EXPECT_NE(DealText(nKind, changed), strDeal) << nKind << " seed " << i;
    }
  }
  EXPECT_NE(SeedsFromGameId(4712), seeds);
}

// The client seeds the generator from the record the lobby made for the game id; the tool
// must deal exactly what the client deals.
TEST(DealTool, DealsWhatTheClientDealsForTheLobbysGameId) {
  for (uint32_t nKind : ARR_KINDS) {
    const DealSeeds seeds = SeedsFromGameId(99);
    SetupRecord record(nKind);
    record.nGameId = 99;
    std::copy(seeds.begin(), seeds.end(), record.arrSeeds);
    // Seeded anew for each kind, because the DealText call at the end of the previous round has
    // used the shared generator.
    RandomMT::Instance()->SeedFromList(record.arrSeeds, SETUP_NUM_SEEDS);
    SessionFakes fakes;
    Game session(fakes.Services(), MakeSoloGame, RandomMtSource());
    session.CreateGame(ReadSessionSetup(record));
    auto* pGame = dynamic_cast<CardGame*>(session.GetGame());
    ASSERT_NE(pGame, nullptr) << nKind;
    pGame->OpenTable();
    EXPECT_EQ(TableText(*pGame), DealText(nKind, seeds)) << nKind;
  }
}

TEST(DealTool, KindsByNameOrNumberAndNothingElse) {
  EXPECT_EQ(ParseSolitaireKind("freecell"), std::optional<uint32_t>(17));
  EXPECT_EQ(ParseSolitaireKind("26"), std::optional<uint32_t>(26));
  // Numbers outside the list, empty text, a stray letter, a sign, a number too long for stoul, and
  // a name in the wrong case.
  for (const char* sz : {"20", "24", "27", "", "1x", "-17", "99999999999", "FreeCell"})
    EXPECT_FALSE(ParseSolitaireKind(sz).has_value()) << sz;
}

class DealReplay : public ::testing::Test {
 protected:
  // FreeCell with a table the tests lay out by hand.
  void SetUp() override {
    m_pTable = DealTable::Deal(GAME_TYPE_FREECELL, SeedsFromGameId(1));
    CardGame& game = m_pTable->GetGame();
    // Takes the cards off their piles, so a test's table holds only what Lay() puts there.
    for (int32_t i = 0; i < game.GetCardCount(); ++i) game.GetCard(i)->MoveTo(nullptr, false);
  }
  // Cards go on in the order given, the last one on top. A pile or card name that matches nothing
  // lays nothing and gives no error.
  void Lay(const std::string& strPile, const std::vector<std::string>& arrCards) {
    CardGame& game = m_pTable->GetGame();
    for (int32_t p = 0; p < game.GetPileCount(); ++p)
      if (PileName(game, game.GetPile(p)) == strPile)
        for (const std::string& strCard : arrCards)
          for (int32_t i = 0; i < game.GetCardCount(); ++i)
            if (game.GetCard(i)->GetLetters() == strCard)
              game.GetCard(i)->MoveTo(game.GetPile(p), true);
  }
  std::string Pile(const std::string& strPile) const {
    const std::string strText = TableText(m_pTable->GetGame());
    // The colon keeps "T1" from matching "T10:". The text returned begins with the blank written
    // before each card, hence expectations such as " hA"; an empty pile gives "".
    const size_t nAt = strText.find(strPile + ":");
    return strText.substr(nAt + strPile.size() + 1,
                          strText.find('\n', nAt) - nAt - strPile.size() - 1);
  }
  bool Play(const std::string& strMove) { return m_pTable->Play(strMove, m_strError); }
  std::unique_ptr<DealTable> m_pTable;
  std::string m_strError;
};

TEST_F(DealReplay, MovesNameTopCardsRunsCardsAndTheFirstPileThatTakesTheCard) {
  Lay("T0", {"s9", "h8", "c7", "d6"});
  Lay("T1", {"c9", "hA"});
  Lay("T2", {"h2"});
  EXPECT_TRUE(Play("T1>C")) << m_strError;
  EXPECT_EQ(Pile("C0"), " hA");
  EXPECT_TRUE(Play("T2>C"));
  EXPECT_EQ(Pile("C1"), " h2") << "the first free cell that takes it";
  EXPECT_TRUE(Play("hA>F"));
  EXPECT_TRUE(Play("C1>F0"));
  EXPECT_EQ(Pile("F0"), " hA h2");
  // T0 holds four cards, so the third from the top is h8, and c7 and d6 travel with it.
  EXPECT_TRUE(Play("T0*3>T1")) << m_strError;
  EXPECT_EQ(Pile("T1"), " c9 h8 c7 d6");
  // In move order without the foundation moves between: two cards to free cells at -1 each, two to
  // the foundation at +100 each, and the run to a column at +1, together 199.
  EXPECT_EQ(m_pTable->GetScore(), -1 - 1 + 100 + 100 + 1);
  EXPECT_NE(m_pTable->ResultText().find("score 199\nsolved no\nbonus 0\n"), std::string::npos);
}

TEST_F(DealReplay, ARefusedOrUnreadableMoveSaysWhyAndChangesNothing) {
  Lay("T0", {"s9", "h8"});
  Lay("T1", {"c5"});
  const std::string strBefore = TableText(m_pTable->GetGame());
  struct Case {
    const char* szMove;
    const char* szWhy;
  };
  // The cases stop at different stages: reading the name, finding the card ("T0*3" with two cards
  // in the pile), finding a target, and the rules' own refusal.
  const Case ARR_CASES[] = {
      {"T1>T0", "does not go on"},  {"T0*3>T2", "no card at"}, {"T0>F", "no pile F takes"},
      {"X1>T0", "no card or pile"}, {"T9", "no pile"},         {"T0>T0", "does not go on"},
      {"T0*0>T1", "no card at"},    {"h8>Q", "no pile Q"},     {"", "no pile"},
  };
  for (const Case& c : ARR_CASES) {
    // Cleared so that a reason left by the case before cannot satisfy the check.
    m_strError.clear();
    EXPECT_FALSE(Play(c.szMove)) << c.szMove;
    EXPECT_NE(m_strError.find(c.szWhy), std::string::npos) << c.szMove << ": " << m_strError;
  }
  EXPECT_EQ(TableText(m_pTable->GetGame()), strBefore);
}

TEST(DealTool, ReplayFollowsTheTablesLimitsAndRunsTheRulesStepAfterEachAction) {
  std::unique_ptr<DealTable> pTable = DealTable::Deal(GAME_TYPE_TRIPLE_PEAKS, SeedsFromGameId(5));
  std::string strError;
  EXPECT_FALSE(pTable->Play("T0", strError));
  EXPECT_EQ(strError, "T0 is covered");
  // The target is not looked at yet: a card that cannot be picked up is refused first, with its
  // own reason.
  EXPECT_FALSE(pTable->Play("T0>R", strError));
  EXPECT_NE(strError.find("cannot be picked up"), std::string::npos);
  EXPECT_TRUE(pTable->Play("S", strError));
  EXPECT_EQ(pTable->GetScore(), -5);

  std::unique_ptr<DealTable> pSpider = DealTable::Deal(GAME_TYPE_SPIDER, SeedsFromGameId(5));
  // Lower-case "sK" is no pile name, so the whole deck is searched, and the second king of spades
  // found makes the name ambiguous.
  EXPECT_FALSE(pSpider->Play("sK>T0", strError)) << "Spider holds eight of each card";
  EXPECT_NE(strError.find("not one card"), std::string::npos);
}

}  // namespace
