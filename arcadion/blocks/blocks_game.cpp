// Blocks rules. Sections: speeds, life cycle, frame step, piece entry, input step.
#include "arcadion/blocks/blocks_game.h"

#include <algorithm>
#include <cmath>

namespace {

enum BlocksSound : int32_t { SND_GAME_END = 0, SND_WHISH = 1, SND_BLOOP = 2, SND_LEVEL_UP = 4 };

// Bounded elapsed-time test on the wrapping millisecond clock: "now minus the interval is
// not below the mark".
bool IsDue(uint32_t dwNow, uint32_t dwInterval, uint32_t dwMark) {
  return dwNow - dwInterval >= dwMark;
}

}  // namespace

// ---- speeds -------------------------------------------------------------------------
// The factor is rounded to single precision but the products are formed in double
// precision: level 1 gives 0.95f, and 5000 x 0.95f is 4749.99..., hence 4749.
BlocksSpeeds ComputeBlocksSpeeds(int32_t nLevel) {
  const float fLevel = std::min(static_cast<float>(nLevel), 15.0f);
  const float fPower =
      static_cast<float>(std::pow(static_cast<double>(fLevel), static_cast<double>(-0.7f)));
  const float fFactor = std::max(fPower - 0.05f, 0.05f);
  BlocksSpeeds speeds;
  speeds.dwMaxRest = std::max(static_cast<uint32_t>(5000.0 * fFactor), 1000u);
  speeds.dwFall = static_cast<uint32_t>(1000.0 * fFactor);
  speeds.dwFast = static_cast<uint32_t>(50.0 * fFactor);
  speeds.dwLockDelay = std::max(speeds.dwFall / 2, 300u);
  return speeds;
}

// ---- life cycle ---------------------------------------------------------------------
BlocksGame::BlocksGame(ActionHost& host, BlocksView* pView)
    : m_pView(pView ? pView : &m_NullView),
      m_Score([&host](int32_t nPoints) { host.AddScore(nPoints); }),
      m_Host(host) {
  m_bMouseMode = host.GetSetting(PROP_BLOCKS_INPUT_MODE) == 1;
  FillFallingPieceBindings(m_arrBindings, m_bMouseMode);
}

void BlocksGame::Init() {
  m_Score.Reset();
  m_Field.ClearInterior();
  m_dwLastRoll = 0;
  m_nState = BLOCKS_STARTING;
  std::fill(std::begin(m_arrNextKinds), std::end(m_arrNextKinds), PIECE_NONE);
  while (m_Score.GetLevel() < 1) LevelUp();
}

void BlocksGame::Stop() {
  m_Host.PlaySound(SND_GAME_END, 1.0f);
  for (int32_t y = 0; y < m_Field.GetHeight() - 1; ++y)
    for (int32_t x = 1; x < m_Field.GetWidth() - 1; ++x)
      if (m_Field.CellAt(x, y).nValue != CELL_EMPTY)
        m_pView->BurstCell(x, y, m_Field.CellAt(x, y).nValue);
  m_Field.ClearInterior();
  m_nState = BLOCKS_OVER;
}

void BlocksGame::LevelUp() {
  m_Host.PlaySound(SND_LEVEL_UP, 1.0f);
  m_Host.PopupPane(PANE_NEXT_LEVEL);
  m_Score.LevelUp();
  const BlocksSpeeds speeds = ComputeBlocksSpeeds(m_Score.GetLevel());
  m_dwMaxRest = speeds.dwMaxRest;
  m_dwFallInterval = speeds.dwFall;
  m_dwFastInterval = speeds.dwFast;
  m_dwLockDelay = speeds.dwLockDelay;
}

std::string BlocksGame::GetResultText(std::string& strScore) const {
  strScore = FormatScoreLine(m_Score.GetScore());
  return FormatActionResult(m_Score.GetLevel(), "\r\nTotal Lines Removed: ",
                            "\r\nAverage Lines/Min: ", m_Score.GetCount(),
                            m_Host.GetTime() - m_Host.GetStartTime());
}

void BlocksGame::SetInputMode(bool bMouseMode) {
  if (bMouseMode != m_bMouseMode) {
    m_bMouseMode = bMouseMode;
    m_Host.SetSetting(PROP_BLOCKS_INPUT_MODE, bMouseMode ? 1u : 0u);
  }
  FillFallingPieceBindings(m_arrBindings, m_bMouseMode);
}

void BlocksGame::OnCommand(int32_t nCommand) {
  switch (nCommand) {
    case CMD_NEXT_BLOCK_TEXTURE:
      m_pView->NextBlockTexture();
      break;
    case CMD_NEXT_BACKGROUND:
      m_pView->NextBackground();
      break;
    case CMD_NEXT_CAMERA_PRESET:
      m_pView->NextCameraPreset();
      break;
    case CMD_TOGGLE_INPUT_MODE:
      SetInputMode(!m_bMouseMode);
      break;
    case CMD_TOGGLE_MUTE:
      ToggleMuteSetting(m_Host);
      break;
    default:
      break;
  }
}

void BlocksGame::OnKeyMessage() {
  HandleInput();
  m_Host.SaveKeyStates();
}

// ---- frame step ---------------------------------------------------------------------
void BlocksGame::Update(float fStep) {
  const uint32_t dwNow = m_Host.GetTime();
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
  if (m_arrNextKinds[0] != PIECE_NONE) {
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
  for (int32_t y = m_Field.GetHeight() - 2; y >= 0; --y)
    if (m_Field.IsRowFull(y)) return y;
  return -1;
}

void BlocksGame::StepRowCheck(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwRowCheckInterval, m_dwLastStep)) return;
  m_dwLastStep = dwNow;
  const int32_t nRow = FindLowestFullRow();
  if (nRow < 0) {
    m_nState = BLOCKS_FALLING;
    SpawnPiece();
    return;
  }
  m_Score.AddBlocksLine();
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
  m_Field.Remove(m_Piece, m_nX, m_nY);
  if (m_Field.Collides(m_Piece, m_nX, m_nY + 1)) {
    if (m_dwFirstTouch == NO_TIME) m_dwFirstTouch = dwNow;
    if (IsDue(dwNow, m_dwMaxRest, m_dwFirstTouch) || IsDue(dwNow, m_dwLockDelay, m_dwLastMove))
      m_nState = BLOCKS_LOCKED;
  } else {
    m_dwFirstTouch = NO_TIME;
  }
  m_Field.Place(m_Piece, m_nX, m_nY);
}

void BlocksGame::StepGhost() {
  m_Field.Remove(m_Piece, m_nX, m_nY);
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
  m_dwLastFall = 0;
  m_dwLastStep = 0;
  if (m_Score.BlocksLinesToNextLevel() == 0) LevelUp();
  m_Piece = BlocksPiece(m_arrNextKinds[0]);
  m_arrNextKinds[0] = m_arrNextKinds[1];
  m_arrNextKinds[1] = m_arrNextKinds[2];
  m_arrNextKinds[2] = m_Host.Random() % NUM_PIECE_KINDS;
  m_nX = (m_Field.GetWidth() - m_Piece.GetSize()) / 2;
  m_nY = 0;
  if (m_Field.Collides(m_Piece, m_nX, m_nY)) {
    m_nState = BLOCKS_OVER;
    m_Host.GameOver(0);
    return;
  }
  m_Field.Place(m_Piece, m_nX, m_nY);
  m_Score.ResetChain();
  m_pView->ShowNextKinds(m_arrNextKinds);
}
