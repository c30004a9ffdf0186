#include "tabulon/match/offer_desk.h"

#include "tabulon/clock/session_clock.h"

bool OfferDesk::CanOffer(int32_t nWord) const {
  return nWord == OFFER_ALLOWED && !m_host.IsSpectator() && !m_host.IsSideLocal(1) &&
         m_host.GetActiveSide() == 0;
}

// The opponent's offer is answered while the opponent (side 1) is to move.
bool OfferDesk::MayAnswer(int32_t nWord) const {
  return nWord == OFFER_RECEIVED && !m_host.IsSpectator() && m_host.GetActiveSide() == 1 &&
         !m_host.IsSideLocal(1);
}

int OfferDesk::OfferDouble() {
  if (!CanOffer(m_nDoubleState) || !m_host.SendDoubleState(OFFER_SENT)) return -1;
  m_nDoubleState = OFFER_SENT;
  m_clock.SetPaused(true);
  return 1;
}

int OfferDesk::OfferDraw() {
  if (!CanOffer(m_nDrawState) || !m_host.SendDrawState(OFFER_SENT)) return -1;
  m_nDrawState = OFFER_SENT;
  m_clock.SetPaused(true);
  return 1;
}

// Game over leaves the answer timers idle, which a claim would take: an answer after the
// end (the lapse of a double resigns the game) is too late instead.
int OfferDesk::AnswerDouble() {
  if (m_host.IsGameOver() || !m_clock.ClaimDoubleTimer()) return 0;
  m_clock.StopDoubleTimer();
  m_clock.SetPaused(false);
  if (!MayAnswer(m_nDoubleState)) return -1;
  m_nDoubleState = OFFER_ACCEPTED;
  return m_host.SendDoubleState(OFFER_ACCEPTED) ? 1 : -1;
}

int OfferDesk::AnswerDraw(bool bAccept) {
  if (m_host.IsGameOver() || !m_clock.ClaimDrawTimer()) return 0;
  m_clock.StopDrawTimer();
  m_clock.SetDrawState(TIMER_IDLE);
  m_clock.SetPaused(false);
  if (!MayAnswer(m_nDrawState)) return -1;
  m_nDrawState = bAccept ? OFFER_ACCEPTED : OFFER_REFUSED;
  m_host.SendDrawState(m_nDrawState);
  if (bAccept) m_host.EndGame(GAME_OVER_FINISHED, WINNER_DRAW);
  return 1;
}

void OfferDesk::HoldClock() {
  m_clock.SetLeadState(TIMER_IDLE);
  m_clock.StopLeadTimer();
}

void OfferDesk::OnWatchedDoubleState(int32_t nState) {
  m_nDoubleState = nState;
  if (nState == OFFER_SENT || nState == OFFER_RECEIVED) {
    m_host.ShowDoubleSent(true);
    HoldClock();
  } else if (nState == OFFER_ACCEPTED) {
    m_host.ShowDoubleSent(false);
    m_host.RefreshStakePanes();
    m_clock.StartLeadTimer();
  }
}

void OfferDesk::OnDoubleState(int32_t nState) {
  if (nState == m_nDoubleState || m_nDoubleState == OFFER_NONE) return;
  if (m_host.IsSpectator()) {
    OnWatchedDoubleState(nState);
    return;
  }
  const bool bOpponentRemote = !m_host.IsSideLocal(1);
  if (nState == OFFER_SENT && m_nDoubleState == OFFER_ALLOWED && bOpponentRemote) {
    m_nDoubleState = OFFER_SENT;
    m_clock.SetPaused(true);
    m_host.ShowDoubleSent(true);
  } else if (nState == OFFER_RECEIVED && m_nDoubleState == OFFER_ALLOWED &&
             !m_host.IsSideLocal(m_host.GetActiveSide())) {
    m_nDoubleState = OFFER_RECEIVED;
    m_clock.SetPaused(true);
    m_clock.StartDoubleTimer();
    m_host.OpenDoubleOffered();
  } else if (nState == OFFER_ACCEPTED && bOpponentRemote &&
             (m_nDoubleState == OFFER_SENT || m_nDoubleState == OFFER_ALLOWED)) {
    m_nDoubleState = OFFER_ACCEPTED;
    m_clock.SetPaused(false);
    m_host.ShowDoubleSent(false);
    m_host.RefreshStakePanes();
  }
}

void OfferDesk::OnWatchedDrawState(int32_t nState) {
  m_nDrawState = nState;
  if (nState == OFFER_SENT || nState == OFFER_RECEIVED) {
    m_host.ShowDrawSent(true);
    HoldClock();
  } else if (nState == OFFER_REFUSED) {
    m_host.ShowDrawSent(false);
    m_clock.StartLeadTimer();
  } else if (nState == OFFER_ACCEPTED) {
    m_host.ShowDrawSent(false);
  }
}

void OfferDesk::OnDrawState(int32_t nState) {
  if (nState == m_nDrawState) return;
  if (m_host.IsSpectator()) {
    OnWatchedDrawState(nState);
    return;
  }
  const bool bOpponentRemote = !m_host.IsSideLocal(1);
  if (nState == OFFER_SENT && bOpponentRemote) {
    m_nDrawState = OFFER_SENT;
    m_clock.SetPaused(true);
    m_host.ShowDrawSent(true);
  } else if (nState == OFFER_RECEIVED && !m_host.IsSideLocal(m_host.GetActiveSide())) {
    m_nDrawState = OFFER_RECEIVED;
    m_clock.SetPaused(true);
    m_clock.StartDrawTimer();
    m_host.OpenDrawOffered();
  } else if ((nState == OFFER_REFUSED || nState == OFFER_ACCEPTED) && bOpponentRemote &&
             (m_nDrawState == OFFER_SENT || m_nDrawState == OFFER_ALLOWED)) {
    m_host.ShowDrawSent(false);
    m_nDrawState = nState;
    m_clock.SetPaused(false);
  }
}

void OfferDesk::OnDoubleAnswerLapsed() {
  m_clock.SetPaused(false);
  // An unanswered double counts as refused, which is a resignation.
  m_host.EndGame(GAME_OVER_RESIGNED, 1);
}

void OfferDesk::OnDrawAnswerLapsed() {
  m_host.HideModalWindows();
  m_clock.SetPaused(false);
  m_nDrawState = OFFER_REFUSED;
  m_host.SendDrawState(OFFER_REFUSED);
}

void OfferDesk::WithdrawOwnOffers() {
  if (m_nDoubleState == OFFER_SENT) {
    m_host.ShowDoubleSent(false);
    m_nDoubleState = OFFER_NONE;
  }
  if (m_nDrawState == OFFER_SENT) {
    m_host.ShowDrawSent(false);
    m_nDrawState = OFFER_NONE;
  }
}
