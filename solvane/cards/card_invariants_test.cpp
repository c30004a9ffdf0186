// Random play, legal or not, never loses, duplicates or misfiles a card.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "solvane/cards/card_fixture.h"
#include "solvane/cards/freecell_game.h"
#include "solvane/cards/klondike_game.h"

namespace {

// The set finds a card that lies in two places, the back pointer one filed under the wrong pile,
// and the final count one that lies in no pile.
void ExpectConsistent(const CardGame& game) {
  std::set<const Card*> setSeen;
  for (int32_t p = 0; p < game.GetPileCount(); ++p)
    for (const Card* pCard : game.GetPile(p)->m_arrCards) {
      EXPECT_TRUE(setSeen.insert(pCard).second) << pCard->GetLetters() << " lies twice";
      EXPECT_EQ(pCard->m_pPile, game.GetPile(p)) << pCard->GetLetters();
    }
  EXPECT_EQ(setSeen.size(), static_cast<size_t>(game.GetCardCount()));
}

template <class TGame>
void PlayAtRandom(uint32_t nSeed) {
  FakeSoloHost host;
  host.m_nState = nSeed;
  RecordingTable table;
  TGame game(host);
  game.SetTable(&table);
  game.NewGame();
  game.OpenTable();
  for (int nStep = 0; nStep < 3000; ++nStep) {
    const uint32_t r = host.NextRandom();
    // Index 52 is past the deck and gives null; the pile index below can also run one past the
    // end, so null arguments are played too.
    Card* pCard = game.GetCard(static_cast<int32_t>(r % 53));  // sometimes none
    CardPile* pPile = game.GetPile(static_cast<int32_t>((r >> 8) % (game.GetPileCount() + 1)));
    // Of 16 values, 4 click a pile, 1 moves unchecked and 11 try a legal move.
    if ((r >> 20) % 4 == 0)
      game.OnPileClicked(pPile);
    else if ((r >> 20) % 16 == 1)
      game.DoMove(pCard, pPile);  // unchecked moves too: the bookkeeping must hold
    else
      game.TryMove(pCard, pPile);
    game.AfterAction();
  }
  ExpectConsistent(game);
  game.CheckSolved();
  // CheckSolved must run first; an unsolved game gives 0, which also passes.
  EXPECT_GE(game.GetSolvingBonus(), 0);
}

TEST(CardInvariants, RandomPlayKeepsEveryCardInExactlyOnePile) {
  for (uint32_t nSeed : {1u, 2u, 3u, 77u}) {
    PlayAtRandom<KlondikeGame>(nSeed);
    PlayAtRandom<FreeCellGame>(nSeed);
  }
}

}  // namespace
