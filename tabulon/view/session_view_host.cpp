/*
 * Passes the board views' questions and orders on to the session's Game and to the functions given
 * at construction. One host serves both kinds of view: the casts to GridGame and BackgammonGame
 * give null when the session plays the other kind, so callers must check.
 */
#include "tabulon/view/session_view_host.h"

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/session/game.h"

SessionViewHost::SessionViewHost(Game& game, std::function<int()> fnDraw,
                                 std::function<int()> fnChoosePromotion)
    : m_game(game),
      m_fnDraw(std::move(fnDraw)),
      m_fnChoosePromotion(std::move(fnChoosePromotion)) {}

GridGame* SessionViewHost::GetGridGame() { return dynamic_cast<GridGame*>(m_game.GetBoardGame()); }

int SessionViewHost::GetGameKind() { return m_game.GetGameKind(); }

void SessionViewHost::OnMotionsEnded() { m_game.OnMotionsEnded(); }

// The mask keeps the draw within 0 to 32767; 40000, for example, becomes 7232.
int SessionViewHost::DrawLookRandom() { return m_fnDraw ? m_fnDraw() & 0x7FFF : 0; }

void SessionViewHost::UpdatePromotion() {
  if (!m_game.IsPromotionPending() || !m_fnChoosePromotion) return;
  // Zero means no choice yet; the promotion stays pending and the player's choice is asked for
  // again on the next call.
  if (const int nLetter = m_fnChoosePromotion()) m_game.AnswerPromotion(nLetter);
}

BackgammonGame* SessionViewHost::GetBackgammon() const {
  return dynamic_cast<BackgammonGame*>(m_game.GetBoardGame());
}

int SessionViewHost::GetActiveSide() const { return m_game.GetActiveSide(); }

bool SessionViewHost::IsSideLocal(int nSide) const {
  return !m_game.GetPlayerInfo(nSide).m_bRemote;
}

int SessionViewHost::GetSideColour(int nSide) { return m_game.GetPlayerInfo(nSide).m_nColour; }

void SessionViewHost::ResyncFromRecord() { m_game.ApplyRecordPosition(); }
