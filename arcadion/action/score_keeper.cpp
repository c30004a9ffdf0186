#include "arcadion/action/score_keeper.h"

#include <algorithm>

void ScoreKeeper::Reset() { m_nCount = m_nScore = m_nLevel = m_nProgress = m_nChain = 0; }

void ScoreKeeper::AddPoints(int32_t nPoints) {
  m_nScore += nPoints;
  if (m_fnSink) m_fnSink(nPoints);
}

void ScoreKeeper::LevelUp() {
  m_nLevel = std::min(m_nLevel + 1, MAX_LEVEL);
  m_nProgress = 0;
}

// Lines of one clear are scored one at a time; the chain makes 1, 2, 3, 4 lines worth
// 100, 300, 500, 800 times the level in all.
void ScoreKeeper::AddBlocksLine() {
  static constexpr int32_t ARR_POINTS_BY_CHAIN[] = {100, 200, 200, 300};
  if (m_nChain >= 0 && m_nChain < 4) AddPoints(ARR_POINTS_BY_CHAIN[m_nChain] * m_nLevel);
  ++m_nChain, ++m_nCount, ++m_nProgress;
}

int32_t ScoreKeeper::BlocksLinesToNextLevel() const {
  return std::max(m_nLevel + 5 - m_nProgress, 0);
}

void ScoreKeeper::AddMatch(int32_t nCells) {
  AddPoints((nCells + 2 * m_nChain + 9) * m_nLevel * nCells);
  m_nChain += nCells;
  m_nProgress += 1;
}

int32_t ScoreKeeper::ColumnsLinesToNextLevel() const {
  return std::max(2 * m_nLevel + 5 - m_nProgress, 0);
}
