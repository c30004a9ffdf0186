// The input step of Blocks: function keys in any state, the piece steps only while a
// piece falls (otherwise locked blocks would be lifted out and drops would score).
#include <cmath>

#include "arcadion/blocks/blocks_game.h"

void BlocksGame::HandleInput() {
  HandleFunctionKeys();
  if (m_nState != BLOCKS_FALLING) return;
  const uint32_t dwNow = m_Host.GetTime();
  // The position is compared with these values at the end, so turns, kicks, steps and falls all
  // restart the lock delay, while an attempt that was undone does not.
  const int32_t nOldX = m_nX, nOldY = m_nY, nOldRotation = m_Piece.GetRotation();

  const bool bTurn = Pressed(LIST_ROTATE), bTurnBack = Pressed(LIST_ROTATE_BACK);
  // Turning and moving come before the drop, so a hard drop in the same step falls in the new
  // column and rotation.
  if (bTurn != bTurnBack) TurnPiece(bTurn);
  MoveSideways(HorizontalStep());
  const bool bHardDrop = Pressed(LIST_HARD_DROP);
  const int32_t nDropped = bHardDrop ? HardDrop() : 0;
  const bool bSoftDrop = Held(LIST_SOFT_DROP);
  // After a hard drop the row below is blocked, so this returns 0 and no row is scored twice.
  const int32_t nFallen = Fall(dwNow, bSoftDrop);

  if (m_nX != nOldX || m_nY != nOldY || m_Piece.GetRotation() != nOldRotation) m_dwLastMove = dwNow;
  ScoreDrops(bHardDrop, nDropped, bSoftDrop, nFallen);
}

void BlocksGame::TurnPiece(bool bClockwise) {
  // The piece must be lifted out before it turns, since Remove needs the cells as they were
  // placed.
  m_Field.Remove(m_Piece, m_nX, m_nY);
  bClockwise ? m_Piece.Rotate(m_nX, m_nY) : m_Piece.RotateBack(m_nX, m_nY);
  if (!WallKick()) bClockwise ? m_Piece.RotateBack(m_nX, m_nY) : m_Piece.Rotate(m_nX, m_nY);
  m_Field.Place(m_Piece, m_nX, m_nY);
}

bool BlocksGame::WallKick() {
  // Shifts are tried in the order 0, +1, -1, +2, -2, so the smallest one wins and right goes
  // before left.
  for (int32_t d = 0; d <= 2; ++d) {
    if (!m_Field.Collides(m_Piece, m_nX + d, m_nY)) return m_nX += d, true;
    if (!m_Field.Collides(m_Piece, m_nX - d, m_nY)) return m_nX -= d, true;
  }
  return false;
}

// In mouse mode the cursor's column replaces the arrow keys.
int32_t BlocksGame::HorizontalStep() const {
  int32_t dx = (Pressed(LIST_RIGHT) ? 1 : 0) - (Pressed(LIST_LEFT) ? 1 : 0);
  float fColumn = 0.0f;
  if (m_bMouseMode && !m_Host.IsModalWindowOpen() && m_pView->GetCursorColumn(fColumn)) {
    float fCentreX = 0.0f, fCentreY = 0.0f;
    m_Piece.GetCentre(fCentreX, fCentreY);
    // The piece follows the cursor one column per input step. With its centre at 5.5, a cursor at
    // 6.2 moves it right, while 5.9 lies within half a column and leaves it still, which prevents
    // jitter.
    const float d = fColumn - (static_cast<float>(m_nX) + fCentreX);
    dx = d > 0.5f ? 1 : (d < -0.5f ? -1 : 0);
  }
  return dx;
}

void BlocksGame::MoveSideways(int32_t dx) {
  if (dx == 0) return;
  m_Field.Remove(m_Piece, m_nX, m_nY);
  m_nX += dx;
  if (m_Field.Collides(m_Piece, m_nX, m_nY)) m_nX -= dx;
  m_Field.Place(m_Piece, m_nX, m_nY);
}

int32_t BlocksGame::HardDrop() {
  m_Field.Remove(m_Piece, m_nX, m_nY);
  const int32_t nFrom = m_nY;
  m_nY += RowsUntilLanding(m_nY + 1);
  m_pView->DrawDropTrail(m_nX, nFrom, m_nY);
  m_Host.PlaySound(1, 0.5f);
  m_Field.Place(m_Piece, m_nX, m_nY);
  return m_nY - nFrom;
}

int32_t BlocksGame::Fall(uint32_t dwNow, bool bSoftDrop) {
  const uint32_t dwInterval = bSoftDrop ? m_Speeds.dwFast : m_Speeds.dwFall;
  if (dwNow - dwInterval < m_dwLastFall) return 0;
  // The timer restarts even when the piece is blocked, so a piece later pushed off a ledge falls
  // at the next interval.
  m_dwLastFall = dwNow;
  m_Field.Remove(m_Piece, m_nX, m_nY);
  const bool bFree = !m_Field.Collides(m_Piece, m_nX, m_nY + 1);
  if (bFree) ++m_nY;
  m_Field.Place(m_Piece, m_nX, m_nY);
  return bFree ? 1 : 0;
}
