/*
 * Checks the end-of-game texts and the question about the next game against exact strings, with
 * line breaks and spacing included. Rows of reason, winner and mode become ResultFacts and go
 * through BuildResultText one at a time, while empty names and the stake texts have tests of their
 * own. The tests change no shared state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "tabulon/ui/result_texts.h"

namespace {

// Facts turns these into two flags, network and watching: PLAYER gives true and false, OFFLINE
// false and false, WATCHING true and true. Watching without a network is not a case.
enum Mode { PLAYER, OFFLINE, WATCHING };

// nWinner is side 0 or 1, and 255 stands for neither: a draw under reason 0, a pointer to the list
// of games under reasons 3 and 7.
struct ResultCase {
  int32_t nReason, nWinner;
  Mode mode;
  const char* szText;
};

// The row {1, 1, WATCHING} becomes {1, 1, true, true, "Ann", "Bob"}: side 1 won, so side 0 gave up
// and the text must name Ann as the one who surrendered.
ResultFacts Facts(const ResultCase& c) {
  return {c.nReason, c.nWinner, c.mode != OFFLINE, c.mode == WATCHING, "Ann", "Bob"};
}

// Reasons x winners x modes; names are Ann (side 0) and Bob (side 1).
const ResultCase CASES[] = {
    {0, 255, PLAYER, "The game ended in a draw."},
    {0, 255, OFFLINE, "The game ended in a draw."},
    {0, 0, PLAYER, "The game is over.\r\nYou have won the battle!\r\nCongratulations."},
    {0, 1, PLAYER, "The game is over.\r\nYou have lost the battle.\r\nGood luck next time!"},
    {0, 1, OFFLINE, "The game is over.\r\nCongratulations to the winner\r\nof the battle - Bob!"},
    {0, 0, WATCHING, "The game is over.\r\nCongratulations to the winner\r\nof the battle - Ann!"},
    {1, 0, PLAYER, "The game is over.\r\nThe opponent gave up.\r\nYou won."},
    {1, 1, PLAYER, "You have surrendered\r\nand lost the battle.\r\nGood luck next time!"},
    {1, 255, PLAYER, "You have surrendered\r\nand lost the battle.\r\nGood luck next time!"},
    {1, 0, OFFLINE, "The game is over.\r\nBob has surrendered.\r\nAnn  is the winner."},
    {1, 1, WATCHING, "The game is over.\r\nAnn has surrendered.\r\nBob  is the winner."},
    {2, 0, PLAYER, "Opponent runs out of time\r\nand lost the game.\r\nYou won."},
    {2, 1, PLAYER, "You run out of time\r\nand lost the game.\r\nThe opponent won."},
    {2, 1, OFFLINE, "Ann runs\r\nout of time\r\nand lost the game.\r\nBob won."},
    {2, 0, OFFLINE, "Bob runs\r\nout of time\r\nand lost the game.\r\nAnn won."},
    {3, 1, WATCHING, "You have disconnected."},
    {3, 0, PLAYER, "Opponent has disconnected,\r\nthus loosing the game.\r\nYou are the winner."},
    {3, 1, OFFLINE,
     "You have disconnected,\r\nthus loosing the game.\r\nThe opponent is the winner."},
    {3, 255, PLAYER, "Connection is lost.\r\nSee the results for game\r\nin your list of games."},
    {5, 0, PLAYER, "Connection is lost.\r\nSee the results for game\r\nin your list of games."},
    {7, 0, WATCHING, "The game was terminated.\r\nYou won."},
    {7, 1, OFFLINE, "The game was terminated.\r\nThe opponent won."},
    {7, 255, PLAYER,
     "The game was terminated.\r\nSee the results for game\r\nin your list of games."},
    {9, 0, PLAYER,
     "The game was terminated.\r\nSee the results for game\r\nin your list of games."},
    {-1, 1, OFFLINE,
     "The game was terminated.\r\nSee the results for game\r\nin your list of games."},
};

TEST(ResultText, ReasonsWinnersAndModes) {
  // A failed row does not stop the loop. The three numbers printed with it identify the row, the
  // mode as 0, 1 or 2 in the order of the enum.
  for (const ResultCase& c : CASES)
    EXPECT_EQ(BuildResultText(Facts(c)), c.szText)
        << c.nReason << " " << c.nWinner << " " << c.mode;
}

TEST(ResultText, EmptyNamesBecomePlayerOneAndTwo) {
  // Side 0 wins by surrender, so the text names the loser, side 1. Its name is empty and is
  // replaced by the side number plus one, Player 2.
  ResultFacts facts{1, 0, true, true, "Ann", ""};
  EXPECT_EQ(BuildResultText(facts),
            "The game is over.\r\nPlayer 2 has surrendered.\r\nAnn  is the winner.");
  // Here the winner is the side without a name, so the same replacement is checked for side 0.
  facts = {0, 0, false, false, "", "Bob"};
  EXPECT_EQ(BuildResultText(facts),
            "The game is over.\r\nCongratulations to the winner\r\nof the battle - Player 1!");
}

// Ties round up in every build, where a binary product would round 0.15 down and 0.25 to
// even.
TEST(NextGameText, StakeWithOneDecimal) {
  // Stakes are in hundredths. 4 is below the tie and gives 0.0, 199 carries into the whole part as
  // 2.0, and 65535 is the largest 16-bit value.
  const std::pair<int32_t, const char*> STAKES[] = {
      {150, "1.5"}, {5, "0.1"}, {15, "0.2"}, {25, "0.3"},  {75, "0.8"},
      {125, "1.3"}, {0, "0.0"}, {4, "0.0"},  {199, "2.0"}, {65535, "655.4"}};
  for (const auto& [nStake, szText] : STAKES)
    EXPECT_EQ(FormatStakeTenths(nStake), szText) << nStake;
  // The first argument selects real money with 0 and fun money with 1; the last one selects the
  // wording about doubling.
  EXPECT_EQ(BuildNextGameText(0, 150, true),
            "Would you like to play the next game?\r\nStake: real money $1.5 with doubling.");
  EXPECT_EQ(BuildNextGameText(1, 5, false),
            "Would you like to play the next game?\r\nStake: fun money $0.1 without doubling.");
}

}  // namespace
