// Gems animation queue. Sections: queue operations, timing.
#include "arcadion/gems/gems_anim_queue.h"

#include <algorithm>
#include <cstdlib>

namespace {

// True when time a lies after time b on the wrapping clock.
bool IsAfter(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) > 0; }

// Takes the longer of the two axis distances, so a diagonal move counts as its longer side; {5,
// 10} to {5, 7} gives 3. It needs a real target, which swap and remove records, ending at NO_CELL,
// lack.
uint32_t CellsTravelled(const GemMove& move) {
  return static_cast<uint32_t>(
      std::max(std::abs(move.to.x - move.from.x), std::abs(move.to.y - move.from.y)));
}

// Refill pieces start above the top row, so a position outside the grid is passed over here and
// callers need not test it.
void ClearCell(CellField& snapshot, CellPos pos) {
  if (snapshot.Contains(pos)) snapshot.CellAt(pos).nKind = GEM_NONE;
}

}  // namespace

// ---- queue operations ---------------------------------------------------------------
uint32_t GemsAnimQueue::Append(GemsAnimStep step) {
  const uint32_t dwEnd = step.dwEnd;
  m_arrSteps.push_back(std::move(step));
  return dwEnd;
}

uint32_t GemsAnimQueue::QueueSwap(const CellField& field, const GemMove& a, const GemMove& b,
                                  uint32_t dwStart) {
  // The pieces trade places, so clearing the two start cells hides both ends of the exchange.
  GemsAnimStep step{{a, b}, field, dwStart, dwStart + SWAP_TIME, ANIM_SWAP};
  ClearCell(step.snapshot, a.from);
  ClearCell(step.snapshot, b.from);
  return Append(std::move(step));
}

uint32_t GemsAnimQueue::QueueSwapBack(const CellField& field, const GemMove& a, const GemMove& b,
                                      uint32_t dwStart) {
  const uint32_t dwTurn = QueueSwap(field, a, b, dwStart);
  // After the first swap b's piece stands on a.from and a's on b.from, so the return starts with
  // the kinds crossed over.
  const GemMove back{b.nKindBefore, b.nKindBefore, a.from, NO_CELL};
  const GemMove forth{a.nKindBefore, a.nKindBefore, b.from, NO_CELL};
  return QueueSwap(field, back, forth, dwTurn);
}

uint32_t GemsAnimQueue::QueueCoins(const CellField& field, const GemMarks& mapMarks,
                                   uint32_t dwStart) {
  GemsAnimStep step{{}, field, dwStart, dwStart, ANIM_FLIP};
  for (const auto& [pos, nKind] : mapMarks) {
    // A mark outside the field gets no record, so it takes up no stagger slot and adds no time.
    if (!field.Contains(pos)) continue;
    step.arrMoves.push_back({field.CellAt(pos).nKind, nKind, pos, pos});
    ClearCell(step.snapshot, pos);
  }
  // The last flip starts size - 1 staggers in: 8 cells give 300 + 7 x 100 = 1000 ms. For an empty
  // list size() - 1 would wrap and yield 200 ms, so the end stays at dwStart.
  if (!step.arrMoves.empty())
    step.dwEnd =
        dwStart + FLIP_TIME + FLIP_STAGGER * static_cast<uint32_t>(step.arrMoves.size() - 1);
  return Append(std::move(step));
}

uint32_t GemsAnimQueue::QueueRemove(const CellField& field, const GemCells& setCells,
                                    uint32_t dwStart) {
  GemsAnimStep step{{}, field, dwStart, dwStart + REMOVE_TIME, ANIM_REMOVE};
  for (const CellPos& pos : setCells) {
    // Positions are not filtered here: one outside the field still gets a record, which is why the
    // kind comes from GetKind and not CellAt.
    const int32_t nKind = field.GetKind(pos.x, pos.y);
    step.arrMoves.push_back({nKind, nKind, pos, NO_CELL});
    ClearCell(step.snapshot, pos);
  }
  return Append(std::move(step));
}

uint32_t GemsAnimQueue::QueueMoves(const CellField& field, const GemMoves& arrMoves,
                                   bool bClearEnds, uint32_t dwStart) {
  GemsAnimStep step{arrMoves, field, dwStart, dwStart, ANIM_MOVE};
  uint32_t nLongest = 0;
  for (const GemMove& move : arrMoves) {
    // All pieces set off together, so the longest way alone decides when the step ends; an empty
    // list leaves a step of no length.
    nLongest = std::max(nLongest, CellsTravelled(move));
    if (bClearEnds) ClearCell(step.snapshot, move.from), ClearCell(step.snapshot, move.to);
  }
  step.dwEnd = dwStart + MOVE_TIME_PER_CELL * nLongest;
  return Append(std::move(step));
}

uint32_t GemsAnimQueue::QueuePotFill(const CellField& field, const GemMoves& arrMoves,
                                     uint32_t dwStart) {
  const uint32_t dwEnd = QueueMoves(field, arrMoves, false, dwStart);
  // QueueMoves has just appended its step, so back() is that one; nothing may be queued between
  // the two lines.
  m_arrSteps.back().nType = ANIM_POT_FILL;
  return dwEnd;
}

// Diagonal by diagonal from the top-left cell (0, h - 1) down to the bottom-right one.
uint32_t GemsAnimQueue::QueueGameOver(const CellField& field, uint32_t dwStart) {
  GemMoves arrTurn, arrBack;
  const int32_t w = field.GetWidth(), h = field.GetHeight();
  // d is y - x, constant along a diagonal. On a 10 x 8 field it runs from 7, the single cell (0,
  // 7), to -9, the single cell (9, 0).
  for (int32_t d = h - 1; d >= -(w - 1); --d)
    for (int32_t x = 0; x < w; ++x) {
      if (!field.Contains(x, x + d)) continue;
      const int32_t nKind = field.CellAt(x, x + d).nKind;
      arrTurn.push_back({nKind, GEM_COIN_50, {x, x + d}, {x, x + d}});
      arrBack.push_back({GEM_COIN_50, nKind, {x, x + d}, {x, x + d}});
    }
  const uint32_t nCells = static_cast<uint32_t>(arrTurn.size());
  // The zero case keeps nCells - 1 from wrapping on an empty field; 80 cells give 300 + 10 x 79 =
  // 1090 ms.
  const uint32_t dwLength = nCells ? SWEEP_FLIP_TIME + SWEEP_STAGGER * (nCells - 1) : 0;
  const uint32_t dwTurned =
      Append({std::move(arrTurn), CellField(), dwStart, dwStart + dwLength, ANIM_SWEEP});
  // Both lists hold the cells in the same order, so each cell turns back with the same delay it
  // turned with.
  return Append({std::move(arrBack), CellField(), dwTurned, dwTurned + dwLength, ANIM_SWEEP});
}

void GemsAnimQueue::DropEndedBefore(uint32_t dwClock) {
  // Tests the whole list, since steps may overlap and need not end in queue order. References into
  // GetSteps() do not survive this.
  std::erase_if(m_arrSteps,
                [dwClock](const GemsAnimStep& step) { return IsAfter(dwClock, step.dwEnd); });
}

// ---- timing -------------------------------------------------------------------------
bool IsStepRunning(const GemsAnimStep& step, uint32_t dwClock) {
  // Both ends count, so at the moment one step ends and the next begins both are running.
  return !IsAfter(step.dwStart, dwClock) && !IsAfter(dwClock, step.dwEnd);
}

float StepElapsed(const GemsAnimStep& step, uint32_t dwClock, float fClockFraction) {
  // The signed cast makes a clock before the start read as a small negative time, not a huge
  // positive one.
  return static_cast<float>(static_cast<int32_t>(dwClock - step.dwStart)) + fClockFraction;
}

float StepProgress(const GemsAnimStep& step, float fElapsed) {
  // The unsigned difference holds across the wrap: 0xFFFFFFC8 to 0x90 is 200.
  const uint32_t dwLength = step.dwEnd - step.dwStart;
  if (dwLength == 0) return 1.0f;
  return std::clamp(fElapsed / static_cast<float>(dwLength), 0.0f, 1.0f);
}

float FlipProgress(const GemsAnimStep& step, size_t i, float fElapsed) {
  // These must be the constants that set dwEnd when the step was queued; then the last record
  // reaches 1 just as the step ends. Record 7 of a coin step runs from 700 to 1000 ms.
  const bool bSweep = step.nType == ANIM_SWEEP;
  const float fStagger =
      static_cast<float>(bSweep ? GemsAnimQueue::SWEEP_STAGGER : GemsAnimQueue::FLIP_STAGGER);
  const float fFlip =
      static_cast<float>(bSweep ? GemsAnimQueue::SWEEP_FLIP_TIME : GemsAnimQueue::FLIP_TIME);
  return std::clamp((fElapsed - static_cast<float>(i) * fStagger) / fFlip, 0.0f, 1.0f);
}

GemMovePoint MovePoint(const GemMove& move, float fElapsed) {
  const uint32_t nCells = CellsTravelled(move);
  // Without a distance the division by fCells below would be 0 / 0.
  if (nCells == 0) return {static_cast<float>(move.to.x), static_cast<float>(move.to.y), 1.0f};
  const float fCells = static_cast<float>(nCells);
  // u counts cells travelled: 300 ms gives 1.5, half of a three-cell way, so a fall from row 10 to
  // row 7 stands at 8.5. The clamp holds the piece at its start for negative times.
  const float u =
      std::clamp(fElapsed / static_cast<float>(GemsAnimQueue::MOVE_TIME_PER_CELL), 0.0f, fCells);
  const float fDone = u / fCells;
  return {static_cast<float>(move.from.x) + fDone * static_cast<float>(move.to.x - move.from.x),
          static_cast<float>(move.from.y) + fDone * static_cast<float>(move.to.y - move.from.y),
          fDone};
}
