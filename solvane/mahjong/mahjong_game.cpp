/*
 * Turns clicks into selections, removals and score changes. A click toggles a tile; once a second
 * tile is selected, the pair is settled at once, either removed or deselected, so clicks alone
 * never leave two tiles selected. Hints are kept as a list of tile indices that a removal may
 * empty. The end check is a separate call, not part of a click, so that tile effects can end
 * first.
 */
#include "solvane/mahjong/mahjong_game.h"

#include <string>

namespace {

constexpr uint32_t GAME_OVER_FINISHED = 0;

uint32_t DrawLayoutNumber(SoloHost& host) { return host.NextRandom(); }

}  // namespace

// The title shows the drawn number itself, as unsigned; the layout played is it mod 38.
MahjongGame::MahjongGame(SoloHost& host)
    : SoloGame(host, GAME_TYPE_MAHJONG, ""), m_nLayoutNumber(DrawLayoutNumber(host)) {
  // The name is set here and not passed to the base, because the base is built before the number
  // is drawn.
  SetName("Mahjong layout #" + std::to_string(m_nLayoutNumber));
  SetHintsLeft(HINTS);
}

void MahjongGame::NewGame() {
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayout(m_nLayoutNumber, arrMasks);
  m_Board.Deal(arrMasks, [this] { return GetHost().NextRandom(); });
}

int32_t MahjongGame::FindOtherSelected(int32_t nTile) const {
  for (int32_t j = m_Board.GetTileCount() - 1; j >= 0; --j)
    if (j != nTile && m_Board.GetTile(j)->IsSelected()) return j;
  return -1;
}

void MahjongGame::StartEffect(int32_t nTile, int32_t nEffect) {
  if (m_pEffects) m_pEffects->StartTileEffect(nTile, nEffect);
}

void MahjongGame::OnTileClick(int32_t nTile) {
  m_Board.ToggleSelection(nTile);
  const MahjongTile* pTile = m_Board.GetTile(nTile);
  if (!pTile) return;
  if (!pTile->IsSelected()) {
    GetHost().AddScore(POINTS_UNSELECT);
    return;
  }
  const int32_t nOther = FindOtherSelected(nTile);
  if (nOther < 0) return;
  const bool bMatch = pTile->Matches(m_Board.GetTile(nOther));
  StartEffect(nTile, bMatch ? MAHJONG_EFFECT_BREAK : MAHJONG_EFFECT_ERROR);
  StartEffect(nOther, bMatch ? MAHJONG_EFFECT_BREAK : MAHJONG_EFFECT_ERROR);
  if (!bMatch) {
    m_Board.SetSelection(nTile, false);
    m_Board.SetSelection(nOther, false);
    GetHost().AddScore(POINTS_MISMATCH);
    return;
  }
  m_Board.RemoveTile(nTile);
  m_Board.RemoveTile(nOther);
  GetHost().AddScore(POINTS_PAIR);
  for (int32_t n : m_arrHintTiles)
    if (n == nTile || n == nOther) {
      // One removed tile is enough to drop the whole hint, which lets ShowHint work again. The
      // loop must stop here, since clearing the vector invalidates its iterators.
      m_arrHintTiles.clear();
      break;
    }
}

// A hint stays on show until a removed pair takes one of its tiles.
void MahjongGame::ShowHint() {
  TilePair pair;
  // All three conditions are tested before anything is charged, so a refused hint costs neither a
  // hint nor points.
  if (GetHintsLeft() <= 0 || !m_arrHintTiles.empty() || !m_Board.FindFreePair(pair)) return;
  SetHintsLeft(GetHintsLeft() - 1);
  GetHost().AddScore(POINTS_HINT);
  m_Board.CollectHintTiles(pair.first, m_arrHintTiles);
}

bool MahjongGame::GetHintTiles(std::vector<int32_t>& arrOut) const {
  arrOut = m_arrHintTiles;
  return !m_arrHintTiles.empty();
}

bool MahjongGame::CheckSolved() {
  bool bEmpty = true;
  for (int32_t i = 0; i < m_Board.GetTileCount() && bEmpty; ++i)
    bEmpty = !m_Board.GetTile(i)->IsPresent();
  SetSolved(bEmpty);
  return bEmpty;
}

// No shuffle and no undo: tiles left without a free pair end the game unsolved.
void MahjongGame::CheckForMoves() {
  TilePair pair;
  if (m_Board.FindFreePair(pair)) return;
  CheckSolved();
  SoloGame::MarkFinished();
  GetHost().GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
}
