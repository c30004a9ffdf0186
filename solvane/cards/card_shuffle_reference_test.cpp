/*
 * Checks that known seeds shuffle the deck into exactly the expected order. Each case seeds the
 * shared generator through SeededHost, builds and shuffles a Klondike deck without dealing it, and
 * compares all 52 cards as text. A change to the generator, the seeding, the starting deck order
 * or the number of draws would show up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/random/random_mt.h"
#include "solvane/cards/card_fixture.h"
#include "solvane/cards/klondike_game.h"

namespace {

// The generator as the card client uses it: the process-wide MT19937, seeded from the
// setup record's 24 seeds.
class SeededHost : public FakeSoloHost {
 public:
  // Reseeds the one shared generator, so a second host made before the first is done would disturb
  // its sequence.
  explicit SeededHost(const uint32_t (&arrSeeds)[24]) {
    RandomMT::Instance()->SeedFromList(arrSeeds, 24);
  }
  uint32_t NextRandom() override { return RandomMT::Instance()->Next(); }
};

// Decks worked out by shuffle_reference.py, apart from this code, from the seeds alone.
struct ReferenceDeal {
  const char* szName;
  uint32_t arrSeeds[24];
  // The cards from index 0 on, suit letter first; the rank 0 stands for ten.
  const char* szDeck;
};

const ReferenceDeal ARR_DEALS[] = {
    {"lobby rand() from 1",
     {0x29,   0x4823, 0x18be, 0x6784, 0x4ae1, 0x3d6c, 0x2cd6, 0x72ae,
      0x6952, 0x5f90, 0x1649, 0x6df1, 0x5af1, 0x41bb, 0x26e9, 0x1eb,
      0xbb3,  0x2ea6, 0x12db, 0x153c, 0x7e87, 0x390c, 0xf3e,  0x99},
     "s7 h9 dK h5 c2 hA sK c4 s5 s2 dJ s4 s9 hK hJ dA sJ h6 d6 cA d8 c9 h8 d4 cJ d7 s3 cQ c7 h2 "
     "dQ s0 d3 h3 d2 hQ h4 h7 sQ s8 s6 d9 c8 cK c5 sA d5 c3 c6 h0 c0 d0"},
    {"wide words",
     {0x9e3779b1, 0x3c6ef362, 0xdaa66d13, 0x78dde6c4, 0x17156075, 0xb54cda26,
      0x538453d7, 0xf1bbcd88, 0x8ff34739, 0x2e2ac0ea, 0xcc623a9b, 0x6a99b44c,
      0x8d12dfd,  0xa708a7ae, 0x4540215f, 0xe3779b10, 0x81af14c1, 0x1fe68e72,
      0xbe1e0823, 0x5c5581d4, 0xfa8cfb85, 0x98c47536, 0x36fbeee7, 0xd5336898},
     "c5 c7 sK h6 sQ d9 hK cA h8 s4 hA sA dQ dK d3 h4 h7 s2 dA s3 c2 d2 d4 c8 h0 d5 h3 cJ hJ s0 "
     "c9 dJ c6 s9 hQ d7 s8 h2 d8 sJ s7 cK h5 s5 c3 c4 cQ h9 c0 d0 d6 s6"},
};

TEST(CardShuffle, SetupSeedsGiveTheReferenceDeck) {
  for (const ReferenceDeal& deal : ARR_DEALS) {
    SeededHost host(deal.arrSeeds);
    KlondikeGame game(host);
    game.BuildDeck();
    game.Shuffle();
    std::string strDeck;
    // Spaces go between cards only, to match the reference text exactly.
    for (int32_t i = 0; i < game.GetCardCount(); ++i)
      strDeck += (i ? " " : "") + game.GetCard(i)->GetLetters();
    EXPECT_EQ(strDeck, deal.szDeck) << deal.szName;
  }
}

}  // namespace
