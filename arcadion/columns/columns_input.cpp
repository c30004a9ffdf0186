// The input step of Columns: function keys in any state, the column steps only while a
// column falls (an empty column never collides, so its fall would never end).
#include <cmath>

#include "arcadion/action/action_sounds.h"
#include "arcadion/columns/columns_game.h"

void ColumnsGame::HandleInput() {
  HandleFunctionKeys();
  if (m_nState != COLUMNS_FALLING) return;
  const uint32_t dwNow = m_Host.GetTime();
  const int32_t nOldX = m_nX, nOldY = m_nY, nOldCycle = m_Piece.GetCycleCount();

  Cycle(dwNow);
  const int32_t dx = HorizontalStep();
  if (dx != 0 && !m_Field.Collides(m_Piece, m_nX + dx, m_nY)) m_nX += dx;
  const bool bHardDrop = Pressed(LIST_HARD_DROP);
  const int32_t nDropped = bHardDrop ? HardDrop() : 0;
  const bool bSoftDrop = Held(LIST_SOFT_DROP);
  const int32_t nFallen = Fall(dwNow, bSoftDrop);

  if (m_fFallOffset < 0.0f || m_nX != nOldX || m_nY != nOldY ||
      m_Piece.GetCycleCount() != nOldCycle)
    m_dwLastMove = dwNow;
  ScoreDrops(bHardDrop, nDropped, bSoftDrop, nFallen);
}

void ColumnsGame::Cycle(uint32_t dwNow) {
  const bool bUp = Pressed(LIST_ROTATE), bDown = Pressed(LIST_ROTATE_BACK);
  if (bUp != bDown) {
    bUp ? m_Piece.CycleUp() : m_Piece.CycleDown();
    m_fCycleOffset = bUp ? 1.0f : -1.0f;
    m_dwCycleStart = dwNow;
  }
  AnimateCycle(dwNow);
}

// One step towards 0 per call: a repeated step within the same millisecond would not move.
void ColumnsGame::AnimateCycle(uint32_t dwNow) {
  const float fMagnitude = std::fabs(m_fCycleOffset);
  if (fMagnitude <= 1.1920929e-07f) return;
  const float t = static_cast<float>(dwNow - m_dwCycleStart) / static_cast<float>(m_dwCycleTime);
  if (fMagnitude <= t)
    m_fCycleOffset = 0.0f;
  else
    m_fCycleOffset += m_fCycleOffset > 0.0f ? -t : t;
  m_dwCycleStart = dwNow;
}

// In mouse mode the cursor's column replaces the arrow keys.
int32_t ColumnsGame::HorizontalStep() const {
  int32_t dx = (Pressed(LIST_RIGHT) ? 1 : 0) - (Pressed(LIST_LEFT) ? 1 : 0);
  float fColumn = 0.0f;
  if (m_bMouseMode && !m_Host.IsModalWindowOpen() && m_pView->GetCursorColumn(fColumn)) {
    const float d = fColumn - static_cast<float>(m_nX);
    dx = d > 0.5f ? 1 : (d < -0.5f ? -1 : 0);
  }
  return dx;
}

int32_t ColumnsGame::HardDrop() {
  m_fFallOffset = 0.0f;
  const int32_t nFrom = m_nY;
  while (!m_Field.Collides(m_Piece, m_nX, m_nY + 1)) ++m_nY;
  m_pView->DrawDropTrail(m_nX, nFrom, m_nY);
  m_Host.PlaySound(SOUND_WHISH, 0.5f);
  return m_nY - nFrom;
}

// The column falls smoothly: the offset grows with the time since the last step and every
// whole row it passes moves the column down, until the row below is blocked.
int32_t ColumnsGame::Fall(uint32_t dwNow, bool bSoftDrop) {
  const uint32_t dwInterval = bSoftDrop ? m_Speeds.dwFast : m_Speeds.dwFall;
  m_fFallOffset += static_cast<float>(dwNow - m_dwLastFall) / static_cast<float>(dwInterval);
  m_dwLastFall = dwNow;
  int32_t nRows = 0;
  while (m_fFallOffset > 0.0f && !m_Field.Collides(m_Piece, m_nX, m_nY + 1)) {
    ++m_nY;
    m_fFallOffset -= 1.0f;
    ++nRows;
  }
  return nRows;
}
