// The bonuses added at game over: a time bonus that is full when the grace period ends and
// falls linearly to 0 at the time limit, and the game's own solving bonus.
#include "solvane/session/game.h"
#include "solvane/session/mul_div.h"

namespace {

struct BonusRule {
  int32_t nMaximum;
  int32_t nGraceSeconds;
};

BonusRule RuleFor(uint32_t nKind) {
  if (nKind == GAME_TYPE_SAPPER) return {1200, 10};
  if (nKind == GAME_TYPE_MAHJONG) return {1000, 60};
  return {500, 30};
}

}  // namespace

void Game::ComputeBonuses() {
  if (!m_pGame) return;
  PlayerRecord& record = m_PlayerRecord;
  // A score of zero or less forfeits both bonuses and clears the total as well.
  if (record.m_nScore <= 0) {
    record.m_nScore = record.m_nSolvingBonus = record.m_nTimeBonus = m_nTotal = 0;
    return;
  }
  // A finish time of 0 means none was recorded, so the present time stands in.
  const uint32_t dwEnd =
      m_pGame->GetFinishTime() != 0 ? m_pGame->GetFinishTime() : m_Services.pClock->Milliseconds();
  // The unsigned subtraction stays right when the millisecond counter wraps between start and end.
  const int32_t nElapsed = static_cast<int32_t>(dwEnd - m_dwStartTime);
  record.m_nTimeBonus = ComputeTimeBonus(record.m_nScore, nElapsed);
  record.m_nSolvingBonus = m_pGame->GetSolvingBonus();
  // Only a gain is dropped for an unsolved game; a penalty such as -300 still counts.
  if (!m_pGame->IsSolved() && record.m_nSolvingBonus > 0) record.m_nSolvingBonus = 0;
  const int64_t nTotal =
      int64_t{m_nTotal} + record.m_nScore + record.m_nTimeBonus + record.m_nSolvingBonus;
  m_nTotal = nTotal < 0 ? 0 : static_cast<int32_t>(nTotal);
}

int32_t Game::ComputeTimeBonus(int32_t nScore, int32_t nElapsed) const {
  const int32_t nSeconds = static_cast<int32_t>(m_nSecondsPerGame);
  if (GetGameKind() == GAME_TYPE_COLOR_LINES) {
    const int32_t t = nElapsed - 300000;
    if (t <= 0) return 0;
    // With a limit of 1200 s, a score of 2000 and an end at 750 s, f is 0.5 and the bonus is 100.
    const float f = static_cast<float>(1.0 - static_cast<double>(t) / ((nSeconds - 300) * 1000.0));
    return static_cast<int32_t>(f * static_cast<float>(nScore) * 0.1f);
  }
  const BonusRule rule = RuleFor(GetGameKind());
  const int32_t t = nElapsed - rule.nGraceSeconds * 1000;
  if (t <= 0) return 0;
  // Sapper with a limit of 1200 s ended at 605 s: 1200 - 1200 * 595000 / 1190000 = 600.
  return rule.nMaximum - MulDiv32(rule.nMaximum, t, (nSeconds - rule.nGraceSeconds) * 1000);
}
