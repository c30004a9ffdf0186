/*
 * Carries requests from the clock, the offers and the backgammon game into the session, reading
 * and writing Game's private fields as a friend. It holds no state beyond the reference to the
 * Game that owns it. Notices to a missing interface or view are dropped, and sends without a lobby
 * report false, so callers work the same offline.
 */
#include "tabulon/session/game_hosts.h"

#include <cstdlib>
#include <vector>

#include "engine/random/random_mt.h"
#include "tabulon/match/offer_desk.h"
#include "tabulon/session/game.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

int GameHosts::GetActiveSide() const { return m_game.m_nActiveSide; }
bool GameHosts::IsSideLocal(int nSide) const { return !m_game.GetPlayerInfo(nSide).m_bRemote; }
// Hands out the player's own field, so what the clock writes is at once what GetCurrentTimeLeft
// reads.
int32_t& GameHosts::TimeLeft(int nSide) { return m_game.GetPlayerInfo(nSide).m_nTimeLeft; }
// Zero seconds per game means play without a time limit.
bool GameHosts::IsClockSet() const { return m_game.m_nSecondsPerGame != 0; }
bool GameHosts::HasGameStarted() const { return m_game.m_bGameStarted; }
bool GameHosts::IsGameOver() const { return m_game.m_bGameOver; }
bool GameHosts::IsSpectator() const { return m_game.IsSpectator(); }

// Counts an offer in either direction, sent by this client or received from the other.
bool GameHosts::IsDoubleOfferPending() const {
  return m_game.m_nDoubleState == OFFER_SENT || m_game.m_nDoubleState == OFFER_RECEIVED;
}

void GameHosts::RefreshTimerPane() {
  if (m_game.m_pInterface) m_game.m_pInterface->UpdateIndicatorPane(PANE_TIMER);
}

void GameHosts::ShowRestoreWindow(bool bShow) { ShowWindow(WND_NET_RESTORE, bShow); }

// The side to move loses on time: with side 1 active, side 0 wins. It is reported as a local end,
// with no lobby result words.
void GameHosts::OnLeadTimeOut() {
  const int nOther = m_game.m_nActiveSide == 0 ? 1 : 0;
  m_game.GameOver(GAME_OVER_TIMEOUT, nOther, false, nullptr);
}

// The lapse comes from the clock and goes back to the offer desk, which BuildClock creates after
// the clock and destroys before it.
void GameHosts::OnDoubleAnswerLapsed() { m_game.m_pOffers->OnDoubleAnswerLapsed(); }
void GameHosts::OnDrawAnswerLapsed() { m_game.m_pOffers->OnDrawAnswerLapsed(); }

// False means not sent, which includes having no lobby; the first-shooter value goes along with
// the state.
bool GameHosts::SendDoubleState(int32_t nState) {
  return m_game.m_pLobby && m_game.m_pLobby->SendDoubleState(nState, m_game.m_nFirstShooter);
}

bool GameHosts::SendDrawState(int32_t nState) {
  return m_game.m_pLobby && m_game.m_pLobby->SendDrawState(nState, m_game.m_nFirstShooter);
}

void GameHosts::ShowDoubleSent(bool bShow) { ShowWindow(WND_DOUBLE_SENT, bShow); }
void GameHosts::OpenDoubleOffered() { OpenWindow(WND_DOUBLE_OFFERED); }
void GameHosts::ShowDrawSent(bool bShow) { ShowWindow(WND_DRAW_SENT, bShow); }
void GameHosts::OpenDrawOffered() { OpenWindow(WND_DRAW_OFFERED); }

void GameHosts::HideModalWindows() {
  if (m_game.m_pInterface) m_game.m_pInterface->HideModalWindows();
}

void GameHosts::RefreshStakePanes() {
  if (!m_game.m_pInterface) return;
  m_game.m_pInterface->UpdateIndicatorPane(PANE_INFO_MONEY);
  m_game.m_pInterface->UpdateIndicatorPane(PANE_INFO_DOUBLING);
}

void GameHosts::EndGame(int32_t nReason, int32_t nWinner) {
  m_game.GameOver(nReason, nWinner, false, nullptr);
}

void GameHosts::ShowWindow(int nWindow, bool bShow) {
  if (m_game.m_pInterface) m_game.m_pInterface->ShowWindow(nWindow, bShow);
}

void GameHosts::OpenWindow(int nWindow) {
  if (m_game.m_pInterface) m_game.m_pInterface->OpenWindowById(nWindow);
}

int GameHosts::GetSideColour(int nSide) const { return m_game.GetPlayerInfo(nSide).m_nColour; }
// Pips share m_nScore with the other games' scores, so GetScore and the score accessors return
// them too.
void GameHosts::SetPipCount(int nSide, int nPips) { m_game.GetPlayerInfo(nSide).m_nScore = nPips; }

void GameHosts::UpdateTurnPane() {
  if (m_game.m_pInterface) m_game.m_pInterface->UpdateIndicatorPane(PANE_TURN);
}

void GameHosts::PopupMessage(int nPicture) {
  if (m_game.m_pInterface) m_game.m_pInterface->PopupIndicatorPane(PANE_MESSAGE, nPicture);
}

// Without a view nothing is ever busy, so play need not wait for motions.
bool GameHosts::IsViewBusy() const { return m_game.m_pView && m_game.m_pView->IsBusy(); }

void GameHosts::PauseView(float fSeconds) {
  if (m_game.m_pView) m_game.m_pView->Pause(fSeconds);
}

// Each call advances the one generator of the process, so both clients must make the same number
// of draws for as long as their results have to agree.
uint32_t GameHosts::NextRandom() { return RandomMT::Instance()->Next(); }

// From here on each client rolls for itself and the dice travel in the records, so the
// generator may leave the seeds both clients share.
void GameHosts::ReseedRandom() {
  // Fills a whole generator state's worth of words from std::rand, independent of m_arrSeeds.
  // Anything both clients must roll alike, such as the opening, has to be drawn before this.
  std::vector<uint32_t> arrSeeds(Mt19937::N);
  for (uint32_t& nSeed : arrSeeds) nSeed = static_cast<uint32_t>(std::rand());
  RandomMT::Instance()->SeedFromList(arrSeeds.data(), arrSeeds.size());
}
