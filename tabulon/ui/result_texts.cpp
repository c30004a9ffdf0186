/*
 * Turns the outcome of a game and the stake of the next one into the English texts of the result
 * windows. BuildResultText works out whether the reader is a player and which name belongs to the
 * winner, then hands over to one helper by the reason the game ended. The helpers choose between
 * wording for the user and wording that names the sides. Nothing is stored between calls, so the
 * functions can be called in any order.
 */
#include "tabulon/ui/result_texts.h"

#include <cstdio>

namespace {

constexpr const char* LOST_CONNECTION =
    "Connection is lost.\r\nSee the results for game\r\nin your list of games.";
constexpr const char* TERMINATED_UNKNOWN =
    "The game was terminated.\r\nSee the results for game\r\nin your list of games.";

struct Names {
  std::string strWinner, strLoser;
};

// Any winner but 0 puts side 1 in the winner's place, even a draw, so the names mean something
// only for winners 0 and 1.
Names NamesOf(const ResultFacts& facts) {
  const std::string str0 = facts.strName0.empty() ? "Player 1" : facts.strName0;
  const std::string str1 = facts.strName1.empty() ? "Player 2" : facts.strName1;
  return facts.nWinner == 0 ? Names{str0, str1} : Names{str1, str0};
}

std::string Finished(const ResultFacts& facts, bool bPlayer, const Names& names) {
  // Must come first: a draw would otherwise fall into the branches for a lost or a won game.
  if (facts.nWinner > 1) return "The game ended in a draw.";
  if (bPlayer && facts.nWinner == 0)
    return "The game is over.\r\nYou have won the battle!\r\nCongratulations.";
  if (bPlayer) return "The game is over.\r\nYou have lost the battle.\r\nGood luck next time!";
  return "The game is over.\r\nCongratulations to the winner\r\nof the battle - " +
         names.strWinner + "!";
}

std::string Resigned(const ResultFacts& facts, bool bPlayer, const Names& names) {
  if (bPlayer && facts.nWinner == 0)
    return "The game is over.\r\nThe opponent gave up.\r\nYou won.";
  if (bPlayer) return "You have surrendered\r\nand lost the battle.\r\nGood luck next time!";
  return "The game is over.\r\n" + names.strLoser + " has surrendered.\r\n" + names.strWinner +
         "  is the winner.";
}

std::string TimedOut(const ResultFacts& facts, bool bPlayer, const Names& names) {
  if (bPlayer && facts.nWinner == 0)
    return "Opponent runs out of time\r\nand lost the game.\r\nYou won.";
  if (bPlayer) return "You run out of time\r\nand lost the game.\r\nThe opponent won.";
  return names.strLoser + " runs\r\nout of time\r\nand lost the game.\r\n" + names.strWinner +
         " won.";
}

std::string Disconnected(const ResultFacts& facts) {
  // Tested before the winner, because the texts below speak to the user as one of the two sides.
  if (facts.bWatching) return "You have disconnected.";
  if (facts.nWinner == 0)
    return "Opponent has disconnected,\r\nthus loosing the game.\r\nYou are the winner.";
  if (facts.nWinner == 1)
    return "You have disconnected,\r\nthus loosing the game.\r\nThe opponent is the winner.";
  return LOST_CONNECTION;
}

std::string Terminated(const ResultFacts& facts) {
  if (facts.nWinner == 0) return "The game was terminated.\r\nYou won.";
  if (facts.nWinner == 1) return "The game was terminated.\r\nThe opponent won.";
  return TERMINATED_UNKNOWN;
}

}  // namespace

// The player forms speak to the user (side 0); offline and watched games name the sides.
std::string BuildResultText(const ResultFacts& facts) {
  const bool bPlayer = facts.bNetMode && !facts.bWatching;
  const Names names = NamesOf(facts);
  switch (facts.nReason) {
    case 0:
      return Finished(facts, bPlayer, names);
    case 1:
      return Resigned(facts, bPlayer, names);
    case 2:
      return TimedOut(facts, bPlayer, names);
    case 3:
      return Disconnected(facts);
    // These three reasons share one text, which names no winner because nWinner isn't consulted.
    case 4:
    case 5:
    case 6:
      return LOST_CONNECTION;
    case 7:
      return Terminated(facts);
    default:
      return TERMINATED_UNKNOWN;
  }
}

std::string FormatStakeTenths(int32_t nHundredths) {
  // Widened first, since negating the lowest 32-bit value would overflow.
  const int64_t n = nHundredths;
  const int64_t nAbs = n < 0 ? -n : n;
  // Rounds the magnitude, so ties move away from zero: 25 gives 30 / 10 = 3 and "0.3", 24 gives 2,
  // and -25 gives "-0.3".
  const int64_t nTenths = (nAbs + 5) / 10;
  char szText[32];
  // The sign is written separately and only if a tenth remains, so -4 becomes "0.0" and not
  // "-0.0". Integer parts also keep the decimal point independent of the locale.
  std::snprintf(szText, sizeof(szText), "%s%lld.%lld", n < 0 && nTenths ? "-" : "",
                static_cast<long long>(nTenths / 10), static_cast<long long>(nTenths % 10));
  return szText;
}

std::string BuildNextGameText(int32_t nFunMoney, int32_t nStake, bool bDoubling) {
  // A stake of 250 with nFunMoney 0 and doubling reads "real money $2.5 with doubling."
  return std::string("Would you like to play the next game?\r\nStake: ") +
         (nFunMoney == 0 ? "real" : "fun") + " money $" + FormatStakeTenths(nStake) +
         (bDoubling ? " with doubling." : " without doubling.");
}
