#pragma once
// Score, level and line counts of Blocks and Columns. Every point goes on to the session
// through the sink, so the score pane and the result sent to the lobby agree with it.
#include <cstdint>
#include <functional>

class ScoreKeeper {
 public:
  using PointsSink = std::function<void(int32_t)>;

  explicit ScoreKeeper(PointsSink fnSink = {}) : m_fnSink(std::move(fnSink)) {}

  void Reset();
  void AddPoints(int32_t nPoints);
  void LevelUp();
  void ResetChain() { m_nChain = 0; }

  void AddBlocksLine();
  int32_t BlocksLinesToNextLevel() const;
  void AddMatch(int32_t nCells);
  void AddClearingStep() { ++m_nCount; }
  int32_t ColumnsLinesToNextLevel() const;
  void AddHardDrop(int32_t nRows) { AddPoints(2 * m_nLevel * nRows); }
  void AddSoftDrop(int32_t nRows) { AddPoints(m_nLevel * nRows); }

  int32_t GetCount() const { return m_nCount; }
  int32_t GetScore() const { return m_nScore; }
  int32_t GetLevel() const { return m_nLevel; }
  int32_t GetProgress() const { return m_nProgress; }
  int32_t GetChain() const { return m_nChain; }

  static constexpr int32_t MAX_LEVEL = 99;

 private:
  int32_t m_nCount = 0;
  int32_t m_nScore = 0;
  int32_t m_nLevel = 0;
  int32_t m_nProgress = 0;
  int32_t m_nChain = 0;
  PointsSink m_fnSink;
};
