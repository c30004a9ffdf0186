// The input step of Gems. A piece moves by a click on it and a click on a neighbour, or by
// pressing on it and dragging onto a neighbour; after a swap the button must be released or
// pressed again before the next one. Once the game has stopped only F3 and F6 act.
#include <cstdlib>

#include "arcadion/gems/gems_game.h"

void GemsGame::HandleInput() {
  const KeyStates& keys = m_Host.GetKeys();
  if (m_keysMute.WasPressed(keys)) OnCommand(CMD_TOGGLE_MUTE);
  if (m_keysCamera.WasPressed(keys)) OnCommand(CMD_NEXT_CAMERA_PRESET);
  if (m_nState != GEMS_PLAYING) return;
  m_ptHover = m_pView->PickCell(m_Field.GetWidth(), m_Field.GetHeight());
  if (!m_Field.Contains(m_ptHover)) m_ptHover = NO_CELL;
  if (!m_keysSelect.IsHeld(keys)) m_bButtonUsed = false;
  const uint32_t dwNow = m_Host.GetTime();
  if (HandleSelectButton(dwNow)) return;
  if (IsCell(m_ptHover) && m_keysSelect.WasPressed(keys)) {
    m_ptSelected = m_ptHover;
    m_nLastActionTick = dwNow;
  }
}

// A pot click, then a swap onto a neighbour of the selection; true when the step ends here.
bool GemsGame::HandleSelectButton(uint32_t dwNow) {
  const KeyStates& keys = m_Host.GetKeys();
  const bool bPressed = m_keysSelect.WasPressed(keys), bHeld = m_keysSelect.IsHeld(keys);
  if (AnimationsEnded() && IsCell(m_ptHover) && bPressed &&
      m_Field.CellAt(m_ptHover).nKind == GEM_POT_EMPTY) {
    m_nLastActionTick = dwNow;
    m_bButtonUsed = true;
    if (EmptyPot(m_ptHover)) m_nLastMoveTick = dwNow;
  }
  if (!AnimationsEnded()) return false;
  if (!IsCell(m_ptHover)) return true;
  const bool bNeighbour =
      IsCell(m_ptSelected) &&
      std::abs(m_ptHover.x - m_ptSelected.x) + std::abs(m_ptHover.y - m_ptSelected.y) == 1;
  if (!bNeighbour || !(m_bButtonUsed ? bPressed : bHeld)) return false;
  m_nLastActionTick = dwNow;
  m_bButtonUsed = true;
  if (TrySwap(m_ptSelected, m_ptHover)) m_nLastMoveTick = dwNow;
  return true;
}
