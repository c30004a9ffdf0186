#pragma once
// The tally of Gems: the draining bar, the level, the score and the gems collected. Marked
// cells wait as pending until the animations that show them have ended.
#include <cstdint>
#include <functional>

#include "arcadion/gems/gems_types.h"

class GemsScore {
 public:
  using PointsSink = std::function<void(int32_t)>;

  explicit GemsScore(PointsSink fnSink = {}) : m_fnSink(std::move(fnSink)) {}

  void Reset();
  void AddMatches(const GemMarks& mapMarks);
  // Counts what is pending and drains the bar by dt seconds; the level speeds the drain.
  void Update(float fStep);
  void LevelUp();

  float GetProgress() const { return m_fProgress; }
  uint32_t GetLevel() const { return m_nLevel; }
  uint32_t GetScore() const { return m_nScore; }
  uint32_t GetGemsCollected() const { return m_nGemsCollected; }
  uint32_t GetPendingGems() const { return m_nPendingGems; }
  uint32_t GetPendingPoints() const { return m_nPendingPoints; }
  void SetProgress(float fProgress) { m_fProgress = fProgress; }

 private:
  float m_fProgress = 0.5f;
  uint32_t m_nLevel = 1;
  uint32_t m_nScore = 0;
  uint32_t m_nGemsCollected = 0;
  uint32_t m_nPendingGems = 0;
  uint32_t m_nPendingPoints = 0;
  PointsSink m_fnSink;
};
