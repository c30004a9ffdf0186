/*
 * Carries the part of a falling-piece game that does not depend on its pieces. The constructor
 * walls the field, gives the score keeper a callback that passes points to the host, and loads the
 * input mode. Key messages go to the derived game's HandleInput, after which the key states are
 * saved. Function keys and direct commands meet in OnCommand, which handles mute and input mode
 * and leaves the rest to the derived game.
 */
#include "arcadion/action/falling_piece_game.h"

#include <algorithm>
#include <cmath>

#include "arcadion/action/action_sounds.h"

// The factor is rounded to single precision but the products are formed in double
// precision: level 1 gives 0.95f, and 5000 x 0.95f is 4749.99..., hence 4749.
BlocksSpeeds ComputeBlocksSpeeds(int32_t nLevel) {
  const float fLevel = std::min(static_cast<float>(nLevel), 15.0f);
  const float fPower =
      static_cast<float>(std::pow(static_cast<double>(fLevel), static_cast<double>(-0.7f)));
  const float fFactor = std::max(fPower - 0.05f, 0.05f);
  BlocksSpeeds speeds;
  // At level 15 the factor is about 0.1002: the rest of 501 is raised to 1000, the fall is 100,
  // the fast fall 5, and the lock delay of 50 is raised to 300.
  speeds.dwMaxRest = std::max(static_cast<uint32_t>(5000.0 * fFactor), 1000u);
  speeds.dwFall = static_cast<uint32_t>(1000.0 * fFactor);
  speeds.dwFast = static_cast<uint32_t>(50.0 * fFactor);
  speeds.dwLockDelay = std::max(speeds.dwFall / 2, 300u);
  return speeds;
}

FallingPieceGame::FallingPieceGame(ActionHost& host, int32_t nColumns, int32_t nRows)
    : m_Field(CellField::Walled(nColumns, nRows)),
      m_Score([&host](int32_t nPoints) { host.AddScore(nPoints); }),
      m_Host(host) {
  m_bMouseMode = host.GetSetting(PROP_BLOCKS_INPUT_MODE) == 1;
  FillFallingPieceBindings(m_arrBindings, m_bMouseMode);
}

void FallingPieceGame::ResetToLevelOne() {
  m_Score.Reset();
  m_Field.ClearInterior();
  while (m_Score.GetLevel() < 1) LevelUp();
}

void FallingPieceGame::LevelUp() {
  m_Host.PlaySound(SOUND_ZING, 1.0f);
  m_Host.PopupPane(PANE_NEXT_LEVEL);
  m_Score.LevelUp();
  // Must follow the score keeper's step, or the speeds would belong to the level just left.
  m_Speeds = ComputeBlocksSpeeds(m_Score.GetLevel());
}

void FallingPieceGame::BurstField() {
  for (int32_t y = 0; y < m_Field.GetHeight() - 1; ++y)
    for (int32_t x = 1; x < m_Field.GetWidth() - 1; ++x)
      if (m_Field.CellAt(x, y).nValue != CELL_EMPTY) BurstCell(x, y, m_Field.CellAt(x, y).nValue);
  // Comes last because BurstCell needs the values that this call erases.
  m_Field.ClearInterior();
}

std::string FallingPieceGame::GetResultText(std::string& strScore) const {
  strScore = FormatScoreLine(m_Score.GetScore());
  return FormatActionResult(m_Score.GetLevel(), "\r\nTotal Lines Removed: ",
                            "\r\nAverage Lines/Min: ", m_Score.GetCount(),
                            m_Host.GetTime() - m_Host.GetStartTime());
}

void FallingPieceGame::SetInputMode(bool bMouseMode) {
  // The setting is written only on a real change, but the key lists are refilled either way.
  if (bMouseMode != m_bMouseMode) {
    m_bMouseMode = bMouseMode;
    m_Host.SetSetting(PROP_BLOCKS_INPUT_MODE, bMouseMode ? 1u : 0u);
  }
  FillFallingPieceBindings(m_arrBindings, m_bMouseMode);
}

void FallingPieceGame::OnCommand(int32_t nCommand) {
  if (nCommand == CMD_TOGGLE_INPUT_MODE)
    SetInputMode(!m_bMouseMode);
  else if (nCommand == CMD_TOGGLE_MUTE)
    ToggleMuteSetting(m_Host);
  else
    OnViewCommand(nCommand);
}

void FallingPieceGame::OnKeyMessage() {
  HandleInput();
  // Saving before HandleInput would make every new press look old, and WasPressed would miss it.
  m_Host.SaveKeyStates();
}

void FallingPieceGame::HandleFunctionKeys() {
  static constexpr struct {
    int32_t nList, nCommand;
  } ARR_KEYS[] = {
      {LIST_CMD_MUTE, CMD_TOGGLE_MUTE},           {LIST_CMD_INPUT_MODE, CMD_TOGGLE_INPUT_MODE},
      {LIST_CMD_CAMERA, CMD_NEXT_CAMERA_PRESET},  {LIST_CMD_BLOCK_TEXTURE, CMD_NEXT_BLOCK_TEXTURE},
      {LIST_CMD_BACKGROUND, CMD_NEXT_BACKGROUND},
  };
  for (const auto& key : ARR_KEYS)
    if (Pressed(key.nList)) OnCommand(key.nCommand);
}

void FallingPieceGame::ScoreDrops(bool bHardDrop, int32_t nDropped, bool bSoftDrop,
                                  int32_t nFallen) {
  if (bHardDrop) {
    // A mark of 0 makes IsDue true at any time, since an unsigned difference is never below 0.
    m_dwLastMove = 0;
    m_Score.AddHardDrop(nDropped);
  } else if (bSoftDrop) {
    m_Score.AddSoftDrop(nFallen);
  }
}
