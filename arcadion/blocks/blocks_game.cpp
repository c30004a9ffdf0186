// Blocks rules. Sections: life cycle, frame step, piece entry, input step.
#include "arcadion/blocks/blocks_game.h"

#include <algorithm>
#include <iterator>

namespace {

enum BlocksSound : int32_t { SND_GAME_END = 0, SND_WHISH = 1, SND_BLOOP = 2 };

}  // namespace

// ---- life cycle ---------------------------------------------------------------------
BlocksGame::BlocksGame(ActionHost& host, BlocksView* pView)
    : FallingPieceGame(host, FIELD_COLUMNS, FIELD_ROWS), m_pView(pView ? pView : &m_NullView) {}

void BlocksGame::Init() {
  // A last roll at time 0 makes the first roll due at once instead of after a full interval.
  m_dwLastRoll = 0;
  m_nState = BLOCKS_STARTING;
  std::fill(std::begin(m_arrNextKinds), std::end(m_arrNextKinds), PIECE_NONE);
  ResetToLevelOne();
}

void BlocksGame::Stop() {
  m_Host.PlaySound(SND_GAME_END, 1.0f);
  BurstField();
  m_nState = BLOCKS_OVER;
}

void BlocksGame::OnViewCommand(int32_t nCommand) {
  if (nCommand == CMD_NEXT_BLOCK_TEXTURE) m_pView->NextBlockTexture();
  if (nCommand == CMD_NEXT_BACKGROUND) m_pView->NextBackground();
  if (nCommand == CMD_NEXT_CAMERA_PRESET) m_pView->NextCameraPreset();
}

// ---- frame step ---------------------------------------------------------------------
void BlocksGame::Update(float fStep) {
  const uint32_t dwNow = m_Host.GetTime();
  // Each step tests the state anew, since an earlier one may have changed it in the same frame.
  // Input runs before the lock step, so a piece is judged where the player has just put it, and
  // the ghost comes last because it depends on the final position.
  if (m_nState == BLOCKS_STARTING) StepStarting(dwNow);
  if (m_nState == BLOCKS_LOCKED) StepRowCheck(dwNow);
  if (m_nState == BLOCKS_CLEARING) StepCollapse(dwNow);
  HandleInput();
  if (m_nState == BLOCKS_FALLING) StepLock(dwNow);
  m_Ghost.bValid = false;
  if (m_nState == BLOCKS_FALLING) StepGhost();
  m_pView->Update({&m_Field, &m_Ghost, m_Score.GetScore(), m_Score.GetLevel(),
                   m_Score.BlocksLinesToNextLevel()},
                  fStep);
}

void BlocksGame::StepStarting(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwRollInterval, m_dwLastRoll)) return;
  m_dwLastRoll = dwNow;
  // Kinds enter at the back of the queue and move forward, so three rolls fill it and the fourth
  // finds a kind in front.
  if (m_arrNextKinds[0] != PIECE_NONE) {
    // The state is set before the spawn because SpawnPiece may replace it with BLOCKS_OVER.
    m_nState = BLOCKS_FALLING;
    SpawnPiece();
    return;
  }
  m_arrNextKinds[0] = m_arrNextKinds[1];
  m_arrNextKinds[1] = m_arrNextKinds[2];
  m_arrNextKinds[2] = m_Host.Random() % NUM_PIECE_KINDS;
  m_pView->ShowNextKinds(m_arrNextKinds);
}

int32_t BlocksGame::FindLowestFullRow() const {
  // The bottom row of the field is the floor, so the search begins one row above it: row 22 in a
  // field 24 rows high.
  for (int32_t y = m_Field.GetHeight() - 2; y >= 0; --y)
    if (m_Field.IsRowFull(y)) return y;
  return -1;
}

void BlocksGame::StepRowCheck(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwRowCheckInterval, m_dwLastStep)) return;
  // Row check and collapse share this time stamp, which spaces them out: a row cleared now
  // collapses no earlier than a collapse interval later.
  m_dwLastStep = dwNow;
  const int32_t nRow = FindLowestFullRow();
  if (nRow < 0) {
    m_nState = BLOCKS_FALLING;
    SpawnPiece();
    return;
  }
  m_Score.AddBlocksLine();
  // The view needs the cell values, so the bursts must come before the row is cleared.
  for (int32_t x = 1; x < m_Field.GetWidth() - 1; ++x)
    m_pView->BurstCell(x, nRow, m_Field.CellAt(x, nRow).nValue);
  m_Field.ClearRow(nRow);
  m_nClearingRow = nRow;
  m_nState = BLOCKS_CLEARING;
}

void BlocksGame::StepCollapse(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwCollapseInterval, m_dwLastStep)) return;
  m_dwLastStep = dwNow;
  m_Field.CollapseRow(m_nClearingRow);
  m_nClearingRow = -1;
  m_Host.StopSound(SND_WHISH);
  m_Host.PlaySound(SND_BLOOP, 1.0f);
  // Further full rows go back through the row check without a spawn. The chain is reset only in
  // SpawnPiece, so it keeps growing over all rows of one clear.
  if (FindLowestFullRow() >= 0) {
    m_nState = BLOCKS_LOCKED;
    return;
  }
  m_nState = BLOCKS_FALLING;
  SpawnPiece();
}

// A resting piece locks after the lock delay without a move, and at the latest after the
// maximum rest however much it is moved.
void BlocksGame::StepLock(uint32_t dwNow) {
  // The piece is part of the field while it falls and would collide with its own cells, so it is
  // taken out for the test and put back afterwards.
  m_Field.Remove(m_Piece, m_nX, m_nY);
  if (m_Field.Collides(m_Piece, m_nX, m_nY + 1)) {
    if (m_dwFirstTouch == NO_TIME) m_dwFirstTouch = dwNow;
    if (IsDue(dwNow, m_Speeds.dwMaxRest, m_dwFirstTouch) ||
        IsDue(dwNow, m_Speeds.dwLockDelay, m_dwLastMove))
      m_nState = BLOCKS_LOCKED;
  } else {
    m_dwFirstTouch = NO_TIME;
  }
  m_Field.Place(m_Piece, m_nX, m_nY);
}

void BlocksGame::StepGhost() {
  m_Field.Remove(m_Piece, m_nX, m_nY);
  // This is the first row where the piece would collide, one below its resting row: a T at row 1
  // of an empty field rests at 21 and gets 22 here.
  const int32_t nRow = m_nY + 1 + RowsUntilLanding(m_nY + 1);
  m_Ghost = {m_Piece.GetPieceKind(), true, m_Piece.GetSize(), m_Piece.GetRotation(), m_nX, nRow};
  m_Field.Place(m_Piece, m_nX, m_nY);
}

// Free rows below nFromRow before the piece (taken out of the field) would collide; the
// floor stops every piece within the field's height.
int32_t BlocksGame::RowsUntilLanding(int32_t nFromRow) const {
  int32_t nRows = 0;
  while (nRows <= m_Field.GetHeight() && !m_Field.Collides(m_Piece, m_nX, nFromRow + nRows))
    ++nRows;
  return nRows;
}

// ---- piece entry --------------------------------------------------------------------
void BlocksGame::SpawnPiece() {
  m_dwFirstTouch = NO_TIME;
  m_dwLastMove = NO_TIME;
  // Zero makes the first fall step due as soon as the piece is in.
  m_dwLastFall = 0;
  m_dwLastStep = 0;
  // Levelling up waits for the next piece, so all rows of one clear are scored at the same level.
  if (m_Score.BlocksLinesToNextLevel() == 0) LevelUp();
  m_Piece = BlocksPiece(m_arrNextKinds[0]);
  m_arrNextKinds[0] = m_arrNextKinds[1];
  m_arrNextKinds[1] = m_arrNextKinds[2];
  m_arrNextKinds[2] = m_Host.Random() % NUM_PIECE_KINDS;
  // The width includes both walls: (12 - 4) / 2 = 4 for I, (12 - 2) / 2 = 5 for O, and 4 for the
  // pieces of size 3.
  m_nX = (m_Field.GetWidth() - m_Piece.GetSize()) / 2;
  m_nY = 0;
  // A piece without room is never placed, so the field keeps the stack as it was.
  if (m_Field.Collides(m_Piece, m_nX, m_nY)) {
    m_nState = BLOCKS_OVER;
    m_Host.GameOver(0);
    return;
  }
  m_Field.Place(m_Piece, m_nX, m_nY);
  m_Score.ResetChain();
  m_pView->ShowNextKinds(m_arrNextKinds);
}
