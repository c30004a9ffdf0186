// Columns rules. Sections: life cycle, frame step, column entry.
#include "arcadion/columns/columns_game.h"

#include <algorithm>
#include <iterator>

#include "arcadion/action/action_sounds.h"

// ---- life cycle ---------------------------------------------------------------------
ColumnsGame::ColumnsGame(ActionHost& host, ColumnsView* pView)
    : FallingPieceGame(host, FIELD_COLUMNS, FIELD_ROWS), m_pView(pView ? pView : &m_NullView) {}

// Zeroed colours mark that nothing has been drawn yet. StepStarting reads that mark to tell the
// drawing frame from the entry frame.
void ColumnsGame::Init() {
  m_nState = COLUMNS_STARTING;
  m_dwLastRoll = 0;
  std::fill(std::begin(m_arrNextColours), std::end(m_arrNextColours), 0);
  ResetToLevelOne();
}

void ColumnsGame::Stop() {
  m_Host.PlaySound(SOUND_SHOT_TIMEOUT, 1.0f);
  // The falling column vanishes without a burst; BurstField deals with the cubes already lying in
  // the field.
  m_Piece.Clear();
  BurstField();
  m_nState = COLUMNS_OVER;
}

void ColumnsGame::OnViewCommand(int32_t nCommand) {
  if (nCommand == CMD_NEXT_BLOCK_TEXTURE) m_pView->NextCubeTexture();
  if (nCommand == CMD_NEXT_CAMERA_PRESET) m_pView->NextCameraPreset();
}

// ---- frame step ---------------------------------------------------------------------
void ColumnsGame::Update(float fStep) {
  const uint32_t dwNow = m_Host.GetTime();
  // The checks run in sequence, not as alternatives, so a state set by one is seen by the next. A
  // column that enters here already takes input and the lock check in the same frame.
  if (m_nState == COLUMNS_STARTING) StepStarting(dwNow);
  if (m_nState == COLUMNS_MATCHING) StepMatch(dwNow);
  if (m_nState == COLUMNS_SETTLING) StepSettle(dwNow);
  // Input comes before StepLock because it updates the fall offset and the time of the last move,
  // which the lock check reads.
  HandleInput();
  if (m_nState == COLUMNS_FALLING) StepLock(dwNow);
  ColumnsFrame frame{&m_Field,
                     &m_Piece,
                     m_nX,
                     static_cast<float>(m_nY),
                     m_fCycleOffset,
                     m_Score.GetScore(),
                     m_Score.GetLevel(),
                     m_Score.ColumnsLinesToNextLevel()};
  // A negative offset draws the column above its cell: row 0 with -0.5 shows at -0.5. An offset of
  // zero or more belongs to a blocked column and is not drawn, or the column would sink into the
  // cubes below.
  if (m_fFallOffset < 0.0f) frame.fY += m_fFallOffset;
  m_pView->Update(frame, fStep);
}

// The first frame draws the coming colours; the column enters one roll interval later.
void ColumnsGame::StepStarting(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwRollInterval, m_dwLastRoll)) return;
  m_dwLastRoll = dwNow;
  if (m_arrNextColours[0] != 0) {
    // The state is set before SpawnPiece because SpawnPiece may replace it with COLUMNS_OVER; the
    // other callers keep the same order.
    m_nState = COLUMNS_FALLING;
    SpawnPiece();
    return;
  }
  DrawNextColours();
  m_pView->ShowNextColours(m_arrNextColours);
}

void ColumnsGame::StepMatch(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwMatchInterval, m_dwLastStep)) return;
  m_dwLastStep = dwNow;
  const std::set<CellPos> setRuns = FindRuns(m_Field);
  if (setRuns.empty()) {
    m_nState = COLUMNS_FALLING;
    SpawnPiece();
    return;
  }
  m_Score.AddMatch(static_cast<int32_t>(setRuns.size()));
  m_Score.AddClearingStep();
  m_Host.StopSound(SOUND_WHISH);
  m_Host.PlaySound(SOUND_BLOOP, 1.0f);
  // The view needs the colours, so the bursts come before the cells are emptied.
  for (const CellPos& pos : setRuns) m_pView->BurstCell(pos.x, pos.y, m_Field.CellAt(pos).nValue);
  m_Field.SetValues(setRuns, CELL_EMPTY);
  m_nState = COLUMNS_SETTLING;
}

void ColumnsGame::StepSettle(uint32_t dwNow) {
  if (!IsDue(dwNow, m_dwSettleInterval, m_dwLastStep)) return;
  m_dwLastStep = dwNow;
  m_Field.Settle();
  // Only the state is handed on; StepMatch searches again after its own interval. Without a new
  // run the next column enters at once.
  if (!FindRuns(m_Field).empty()) {
    m_nState = COLUMNS_MATCHING;
    return;
  }
  m_nState = COLUMNS_FALLING;
  SpawnPiece();
}

// A column rests when its fall was blocked; it locks after the lock delay without a move,
// and at the latest after the maximum rest however much it is moved or cycled.
void ColumnsGame::StepLock(uint32_t dwNow) {
  const bool bResting = m_fFallOffset >= 0.0f || m_Field.Collides(m_Piece, m_nX, m_nY);
  if (!bResting) {
    // A column that slides off its support and falls again gets a fresh maximum rest.
    m_dwFirstTouch = NO_TIME;
    return;
  }
  if (m_dwFirstTouch == NO_TIME) m_dwFirstTouch = dwNow;
  if (!IsDue(dwNow, m_Speeds.dwMaxRest, m_dwFirstTouch) &&
      !IsDue(dwNow, m_Speeds.dwLockDelay, m_dwLastMove))
    return;
  m_Field.Place(m_Piece, m_nX, m_nY);
  m_Piece.Clear();
  m_nState = COLUMNS_MATCHING;
}

// ---- column entry -------------------------------------------------------------------
void ColumnsGame::DrawNextColours() {
  // Colours run from 1 to 5, as 0 means an empty cell: a random 4 gives 5, a random 5 gives 1.
  for (int32_t& nColour : m_arrNextColours) nColour = m_Host.Random() % NUM_COLOURS + 1;
}

void ColumnsGame::SpawnPiece() {
  const uint32_t dwNow = m_Host.GetTime();
  m_dwFirstTouch = NO_TIME;
  m_dwLastMove = NO_TIME;
  m_dwLastFall = dwNow;
  // Zero lets the first match check after the lock run without waiting for the match interval.
  m_dwLastStep = 0;
  if (m_Score.ColumnsLinesToNextLevel() == 0) LevelUp();
  // The shown colours must be copied into the piece before the next three overwrite them.
  m_Piece.SetColours(m_arrNextColours);
  DrawNextColours();
  // The width includes both walls: (9 - 1) / 2 = 4, the middle of columns 1 to 7.
  m_nX = (m_Field.GetWidth() - 1) / 2;
  m_nY = 0;
  m_fFallOffset = -1.0f;
  if (m_Field.Collides(m_Piece, m_nX, m_nY)) {
    m_nState = COLUMNS_OVER;
    m_Host.GameOver(0);
    return;
  }
  m_Score.ResetChain();
  m_pView->ShowNextColours(m_arrNextColours);
}
