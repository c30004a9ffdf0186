// Deals follow from the setup record's 24 seeds alone, through RandomMT as start-up seeds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/random/random_mt.h"
#include "engine/session_core/session_fakes.h"
#include "engine/session_core/session_setup.h"
#include "engine/setup/setup_record.h"
#include "solvane/cards/card_game.h"
#include "solvane/session/game.h"

namespace {

// Each seed depends on the first one, so records made from 1000 and 1001 differ in all their
// seeds.
SetupRecord RecordWithSeeds(uint32_t nKind, uint32_t nFirstSeed) {
  SetupRecord record(nKind);
  for (size_t i = 0; i < SETUP_NUM_SEEDS; ++i)
    record.arrSeeds[i] = nFirstSeed + 7919u * static_cast<uint32_t>(i);
  record.nSecondsPerGame = 1200;
  return record;
}

// Seeds the process-wide generator as start-up does and deals; answers every pile's cards.
std::string DealFrom(const SetupRecord& record) {
  // The generator is shared by the whole process, so without seeding here a second deal would go
  // on from where the first one stopped.
  RandomMT::Instance()->SeedFromList(record.arrSeeds, SETUP_NUM_SEEDS);
  SessionFakes fakes;
  Game session(fakes.Services(), MakeSoloGame, RandomMtSource());
  session.CreateGame(ReadSessionSetup(record));
  // Stays null when the kind yields no card game; the answer is then an empty string.
  const auto* pGame = dynamic_cast<const CardGame*>(session.GetGame());
  std::string str;
  for (int32_t i = 0; pGame && i < pGame->GetPileCount(); ++i) {
    for (const Card* pCard : pGame->GetPile(i)->m_arrCards) str += pCard->GetLetters();
    str += '|';
  }
  return str;
}

TEST(DealSeeds, SameSeedsGiveTheSameDealAndOtherSeedsAnother) {
  for (uint32_t nKind : {uint32_t{GAME_TYPE_KLONDIKE}, uint32_t{GAME_TYPE_FREECELL}}) {
    const std::string strDeal = DealFrom(RecordWithSeeds(nKind, 1000));
    // Each of the 52 cards gives two letters and each pile one bar: 104 + 13 = 117 for Klondike,
    // 104 + 16 = 120 for FreeCell.
    EXPECT_EQ(strDeal.size(), 52u * 2 + (nKind == GAME_TYPE_KLONDIKE ? 13 : 16));
    EXPECT_EQ(DealFrom(RecordWithSeeds(nKind, 1000)), strDeal);
    EXPECT_NE(DealFrom(RecordWithSeeds(nKind, 1001)), strDeal);
  }
}

TEST(DealSeeds, TheDealDrawsExactlyTenPassesOfValues) {
  const SetupRecord record = RecordWithSeeds(GAME_TYPE_KLONDIKE, 42);
  RandomMT::Instance()->SeedFromList(record.arrSeeds, SETUP_NUM_SEEDS);
  // Skips the 510 values the deal should use, so the next one is the 511th.
  for (int i = 0; i < 10 * 51; ++i) RandomMT::Instance()->Next();
  const uint32_t nAfterDeal = RandomMT::Instance()->Next();
  // Seeds afresh from the same record, so one draw too many or too few shows in the next value.
  DealFrom(record);
  EXPECT_EQ(RandomMT::Instance()->Next(), nAfterDeal);
}

}  // namespace
