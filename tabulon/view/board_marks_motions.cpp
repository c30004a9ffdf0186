// Index: the arc over pieces in the way · the starts of the four token motions · the frame
// step that runs them and closes the turn when the last one has ended · dropping them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/render_item.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/view/board_geometry.h"
#include "tabulon/view/board_marks.h"
#include "tabulon/view/token_looks.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr float VANISH_HEIGHT = 400, VANISH_DURATION = 0.3f;
constexpr float APPEAR_DURATION = 0.5f;
constexpr float MAX_MOVE_DURATION = 1.0f, MAX_MOVE_ARC = 120;

float RemoveDelayOf(int nGameKind) {
  switch (nGameKind) {
    case GAME_TYPE_CHESS:
      return 0.4f;
    case GAME_TYPE_CHECKERS:
      return 0.8f;
    case GAME_TYPE_GO:
      return 0.5f;
    default:
      return 0.0f;
  }
}

}  // namespace

void BoardMarks::AddMotion(std::unique_ptr<TokenMotion> pMotion) {
  if (pMotion->HidesAtEnd()) m_arrHideAtEnd.push_back(pMotion->GetItem());
  m_arrMotions.push_back(std::move(pMotion));
}

// The cells strictly between the two ends, walked along the major axis: a piece arcs
// over the tallest piece in its way. A move that stays on its cell has nothing between.
float BoardMarks::ArcHeightOver(int nFrom, int nTo, float fHeight) const {
  const int n = m_context.pGeometry->nCells;
  const GridGame* pGame = m_context.pHost->GetGridGame();
  if (!pGame || nFrom == nTo) return fHeight;
  int x0 = nFrom % n, y0 = nFrom / n, x1 = nTo % n, y1 = nTo / n;
  const bool bRowMajor = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (bRowMajor) {  // from here on x is the major axis
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const float fSlope = static_cast<float>(std::abs(y1 - y0)) / static_cast<float>(x1 - x0);
  const int nMinorStep = y1 > y0 ? 1 : -1;
  float fError = 0;
  for (int x = x0, y = y0; x < x1; ++x) {
    const Cell nCell = ToCell(bRowMajor ? x * n + y : y * n + x);
    if (x != x0 && pGame->GetBoard().IsValidIndex(nCell)) {
      if (const Token* pToken = pGame->GetBoard().TokenAt(nCell))
        fHeight = std::max(fHeight, TokenHeight(pToken->GetUpperLetter()));
    }
    fError += fSlope;
    if (fError >= 0.5f) {
      y += nMinorStep;
      fError -= 1;
    }
  }
  return fHeight;
}

void BoardMarks::StartMove(Token& token, Cell nFrom, Cell nTo, bool bCaptured) {
  const int n = m_context.pGeometry->nCells;
  if (nFrom == nTo || nFrom < 0 || nTo < 0 || nFrom >= n * n || nTo >= n * n) return;
  MotionPath path;
  CellCentre(nFrom, path.fStartX, path.fStartZ);
  CellCentre(nTo, path.fEndX, path.fEndZ);
  const int dx = nTo % n - nFrom % n, dy = nTo / n - nFrom / n;
  const int d = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
  path.fHeight =
      ArcHeightOver(nFrom, nTo, std::min(static_cast<float>((d - 1) * 50 + 30), MAX_MOVE_ARC));
  float fDuration = bCaptured ? 0.7f : 0.5f;
  if (m_context.nGameKind == GAME_TYPE_HALMA) fDuration = 0.35f;
  path.fDuration = std::min(fDuration + 0.1f * static_cast<float>(d - 1), MAX_MOVE_DURATION);
  auto pMotion = std::make_unique<MoveMotion>(ItemOf(token), path);
  TokenMotion* pStarted = pMotion.get();
  AddMotion(std::move(pMotion));
  AttachShadow(pStarted, token, false);
}

// The piece's resting item goes at once; a fading copy rises after the game's delay.
void BoardMarks::StartRemove(Token& token, Cell nCell) {
  ItemOf(token)->m_bVisible = false;
  RenderMeshItem* pItem = CreateTokenItem(token, true);
  pItem->m_fAlpha = 1.0f;
  pItem->m_bUseAlpha = true;
  MotionPath path;
  CellCentre(nCell, path.fStartX, path.fStartZ);
  path.fHeight = VANISH_HEIGHT;
  path.fDuration = VANISH_DURATION;
  path.fElapsed = -RemoveDelayOf(m_context.nGameKind);
  auto pMotion = std::make_unique<VanishMotion>(pItem, path);
  TokenMotion* pStarted = pMotion.get();
  AddMotion(std::move(pMotion));
  AttachShadow(pStarted, token, true);
}

void BoardMarks::StartCreate(Token& token, Cell nCell) {
  RenderMeshItem* pItem = CreateTokenItem(token, true);
  pItem->m_fAlpha = 0.0f;
  pItem->m_bUseAlpha = true;
  MotionPath path;
  CellCentre(nCell, path.fStartX, path.fStartZ);
  path.fHeight = m_context.nGameKind == GAME_TYPE_GOMOKU ? 200.0f : 500.0f;
  path.fDuration = APPEAR_DURATION;
  auto pMotion = std::make_unique<AppearMotion>(pItem, path);
  TokenMotion* pStarted = pMotion.get();
  AddMotion(std::move(pMotion));
  AttachShadow(pStarted, token, false);
}

// The flips of one line start one after the other.
void BoardMarks::StartFlip(Token& token, Cell nCell, int nOrder) {
  MotionPath path;
  CellCentre(nCell, path.fStartX, path.fStartZ);
  path.fHeight = m_context.nGameKind == GAME_TYPE_REVERSI ? 80.0f : 0.0f;
  path.fElapsed = -(0.5f + 0.1f * static_cast<float>(nOrder));
  path.fDuration = 0.5f + 0.1f * static_cast<float>(nOrder);
  auto pMotion = std::make_unique<FlipMotion>(ItemOf(token), path);
  TokenMotion* pStarted = pMotion.get();
  AddMotion(std::move(pMotion));
  AttachShadow(pStarted, token, true);
}

void BoardMarks::Update(float fStep) {
  const float fSmoothed = SmoothStep(fStep);
  if (m_arrMotions.empty()) return Sync();
  std::erase_if(m_arrMotions, [&](const std::unique_ptr<TokenMotion>& pMotion) {
    return !pMotion->Step(fSmoothed, m_shadowRange);
  });
  if (m_arrMotions.empty()) EndMotions();
}

// The frame in which the last motion ended closes the turn (a remote move loads its
// record instead); then the items mirror the game again.
void BoardMarks::EndMotions() {
  for (RenderItem* pItem : m_arrHideAtEnd) pItem->m_bVisible = false;
  m_arrHideAtEnd.clear();
  if (m_context.pHost) m_context.pHost->OnMotionsEnded();
  Sync();
}

void BoardMarks::DropMotions() {
  for (const auto& pMotion : m_arrMotions) {
    if (pMotion->GetItem() && pMotion->GetItem()->m_bUseAlpha)
      pMotion->GetItem()->m_bVisible = false;
  }
  for (RenderItem* pItem : m_arrHideAtEnd) pItem->m_bVisible = false;
  m_arrMotions.clear();
  m_arrHideAtEnd.clear();
}
