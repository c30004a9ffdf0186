#pragma once
// The queue of timed animation steps that the Gems rules fill and the renderer plays. Every
// queue operation appends at the end, keeps a snapshot of the field behind the animated
// pieces and answers the end time on the game's animation clock (milliseconds); the rules
// wait for that time before their next step. Times compare as unsigned differences, so the
// clock may wrap.
#include <cstdint>
#include <vector>

#include "arcadion/gems/gems_types.h"

enum GemsAnimType : uint32_t {
  ANIM_SWAP,
  ANIM_REMOVE,
  ANIM_FLIP,
  ANIM_MOVE,
  ANIM_POT_FILL,
  ANIM_SWEEP,
};

struct GemsAnimStep {
  GemMoves arrMoves;
  CellField snapshot;  // 0 x 0 when nothing stands behind the pieces
  uint32_t dwStart = 0;
  uint32_t dwEnd = 0;
  uint32_t nType = ANIM_SWAP;
};

class GemsAnimQueue {
 public:
  static constexpr uint32_t SWAP_TIME = 200;
  static constexpr uint32_t REMOVE_TIME = 200;
  static constexpr uint32_t MOVE_TIME_PER_CELL = 200;
  static constexpr uint32_t FLIP_TIME = 300;
  static constexpr uint32_t FLIP_STAGGER = 100;
  static constexpr uint32_t SWEEP_FLIP_TIME = 300;
  static constexpr uint32_t SWEEP_STAGGER = 10;

  uint32_t QueueSwap(const CellField& field, const GemMove& a, const GemMove& b, uint32_t dwStart);
  // The swap and its undoing, one after the other.
  uint32_t QueueSwapBack(const CellField& field, const GemMove& a, const GemMove& b,
                         uint32_t dwStart);
  // Marked cells turn into their new kinds one after another.
  uint32_t QueueCoins(const CellField& field, const GemMarks& mapMarks, uint32_t dwStart);
  uint32_t QueueRemove(const CellField& field, const GemCells& setCells, uint32_t dwStart);
  // Pieces move one cell per 200 ms; with bClearEnds their start and end cells show empty.
  uint32_t QueueMoves(const CellField& field, const GemMoves& arrMoves, bool bClearEnds,
                      uint32_t dwStart);
  uint32_t QueuePotFill(const CellField& field, const GemMoves& arrMoves, uint32_t dwStart);
  // Every cell turns into a Coin_50 along the diagonals from the top-left corner, and back.
  uint32_t QueueGameOver(const CellField& field, uint32_t dwStart);

  // Drops the steps that ended before the clock; a step ending at the clock stays drawn.
  void DropEndedBefore(uint32_t dwClock);
  const std::vector<GemsAnimStep>& GetSteps() const { return m_arrSteps; }

 private:
  uint32_t Append(GemsAnimStep step);
  std::vector<GemsAnimStep> m_arrSteps;
};

// A step is running when its start is not after the clock and its end not before it.
bool IsStepRunning(const GemsAnimStep& step, uint32_t dwClock);
// Milliseconds since the step began, with the clock's fraction of a millisecond.
float StepElapsed(const GemsAnimStep& step, uint32_t dwClock, float fClockFraction);
// 0 to 1 over the step; a step of no length is complete at once.
float StepProgress(const GemsAnimStep& step, float fElapsed);
// 0 to 1 over record i's own flip within a coin or sweep step.
float FlipProgress(const GemsAnimStep& step, size_t i, float fElapsed);

struct GemMovePoint {
  float fX = 0.0f, fY = 0.0f;  // in cells
  float fDone = 1.0f;          // share of the way travelled
};
// Where a moving piece stands: one cell per 200 ms, stopping at its target.
GemMovePoint MovePoint(const GemMove& move, float fElapsed);
