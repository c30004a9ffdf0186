/*
 * Keeps the tally in two phases: AddMatches only piles up pending gems and base points, and the
 * next Update books them and then drains the bar. The level in force at that Update multiplies the
 * points, not the one at the time of the match.
 */
#include "arcadion/gems/gems_score.h"

#include <cmath>

namespace {

// Single-precision constants in double-precision arithmetic: each gem adds 1/60 of the bar,
// and at level 1 the bar drains by 1/120 per second.
constexpr double GEM_SHARE = 0.5 * static_cast<double>(1.0f / 30.0f);
constexpr double DRAIN_PER_SECOND = 0.5 * static_cast<double>(1.0f / 60.0f);

}  // namespace

void GemsScore::Reset() {
  m_fProgress = 0.5f;
  m_nLevel = 1;
  m_nScore = m_nGemsCollected = m_nPendingGems = m_nPendingPoints = 0;
}

void GemsScore::AddMatches(const GemMarks& mapMarks) {
  m_nPendingGems += static_cast<uint32_t>(mapMarks.size());
  for (const auto& [pos, nKind] : mapMarks) m_nPendingPoints += GemPointsOf(nKind);
}

void GemsScore::Update(float fStep) {
  if (m_nPendingGems != 0) {
    m_nGemsCollected += m_nPendingGems;
    m_fProgress = static_cast<float>(m_fProgress + m_nPendingGems * GEM_SHARE);
    m_nPendingGems = 0;
  }
  if (m_nPendingPoints != 0) {
    const uint32_t nPoints = m_nLevel * m_nPendingPoints;
    m_nScore += nPoints;
    // The sink gets this step's points with the level already applied, not the total. It may be
    // empty, and calling an empty std::function would throw.
    if (m_fnSink) m_fnSink(static_cast<int32_t>(nPoints));
    m_nPendingPoints = 0;
  }
  // At level 2 the factor 2^0.8 is about 1.74, so a half bar lasts some 34.5 s instead of 60.
  const double dDrain = std::pow(static_cast<double>(m_nLevel), 0.8) * fStep * DRAIN_PER_SECOND;
  m_fProgress = static_cast<float>(m_fProgress - dDrain);
}

void GemsScore::LevelUp() {
  ++m_nLevel;
  m_fProgress = 0.5f;
}
