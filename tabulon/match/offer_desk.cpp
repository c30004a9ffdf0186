#include "tabulon/match/offer_desk.h"

#include "tabulon/clock/session_clock.h"

bool OfferDesk::CanOffer(int32_t nWord) const {
  return nWord == OFFER_ALLOWED && !m_Host.IsSpectator() && !m_Host.IsSideLocal(1) &&
         m_Host.GetActiveSide() == 0;
}

// The opponent's offer is answered while the opponent (side 1) is to move.
bool OfferDesk::MayAnswer(int32_t nWord) const {
  return nWord == OFFER_RECEIVED && !m_Host.IsSpectator() && m_Host.GetActiveSide() == 1 &&
         !m_Host.IsSideLocal(1);
}

int OfferDesk::OfferDouble() {
  if (!CanOffer(m_nDoubleState) || !m_Host.SendDoubleState(OFFER_SENT)) return -1;
  m_nDoubleState = OFFER_SENT;
  m_Clock.SetPaused(true);
  return 1;
}

int OfferDesk::OfferDraw() {
  if (!CanOffer(m_nDrawState) || !m_Host.SendDrawState(OFFER_SENT)) return -1;
  m_nDrawState = OFFER_SENT;
  m_Clock.SetPaused(true);
  return 1;
}

// Game over leaves the answer timers idle, which a claim would take: an answer after the
// end (the lapse of a double resigns the game) is too late instead.
int OfferDesk::AnswerDouble() {
  if (m_Host.IsGameOver() || !m_Clock.ClaimDoubleTimer()) return 0;
  m_Clock.StopDoubleTimer();
  m_Clock.SetPaused(false);
  if (!MayAnswer(m_nDoubleState)) return -1;
  m_nDoubleState = OFFER_ACCEPTED;
  return m_Host.SendDoubleState(OFFER_ACCEPTED) ? 1 : -1;
}

int OfferDesk::RefuseDouble() {
  if (m_Host.IsGameOver() || !m_Clock.ClaimDoubleTimer()) return 0;
  m_Clock.StopDoubleTimer();
  m_Clock.SetPaused(false);
  m_Host.EndGame(GAME_OVER_RESIGNED, 1);
  return 1;
}

int OfferDesk::AnswerDraw(bool bAccept) {
  if (m_Host.IsGameOver() || !m_Clock.ClaimDrawTimer()) return 0;
  m_Clock.StopDrawTimer();
  m_Clock.SetDrawState(TIMER_IDLE);
  m_Clock.SetPaused(false);
  if (!MayAnswer(m_nDrawState)) return -1;
  m_nDrawState = bAccept ? OFFER_ACCEPTED : OFFER_REFUSED;
  m_Host.SendDrawState(m_nDrawState);
  if (bAccept) m_Host.EndGame(GAME_OVER_FINISHED, WINNER_DRAW);
  return 1;
}

void OfferDesk::HoldClock() {
  m_Clock.SetLeadState(TIMER_IDLE);
  m_Clock.StopLeadTimer();
}

void OfferDesk::OnWatchedDoubleState(int32_t nState) {
  m_nDoubleState = nState;
  if (nState == OFFER_SENT || nState == OFFER_RECEIVED) {
    m_Host.ShowDoubleSent(true);
    HoldClock();
  } else if (nState == OFFER_ACCEPTED) {
    m_Host.ShowDoubleSent(false);
    m_Host.RefreshStakePanes();
    m_Clock.StartLeadTimer();
  }
}

void OfferDesk::OnDoubleState(int32_t nState) {
  if (nState == m_nDoubleState || m_nDoubleState == OFFER_NONE) return;
  if (m_Host.IsSpectator()) {
    OnWatchedDoubleState(nState);
    return;
  }
  const bool bOpponentRemote = !m_Host.IsSideLocal(1);
  if (nState == OFFER_SENT && m_nDoubleState == OFFER_ALLOWED && bOpponentRemote) {
    m_nDoubleState = OFFER_SENT;
    m_Clock.SetPaused(true);
    m_Host.ShowDoubleSent(true);
  } else if (nState == OFFER_RECEIVED && m_nDoubleState == OFFER_ALLOWED &&
             !m_Host.IsSideLocal(m_Host.GetActiveSide())) {
    m_nDoubleState = OFFER_RECEIVED;
    m_Clock.SetPaused(true);
    m_Clock.StartDoubleTimer();
    m_Host.OpenDoubleOffered();
  } else if (nState == OFFER_ACCEPTED && bOpponentRemote &&
             (m_nDoubleState == OFFER_SENT || m_nDoubleState == OFFER_ALLOWED)) {
    m_nDoubleState = OFFER_ACCEPTED;
    m_Clock.SetPaused(false);
    m_Host.ShowDoubleSent(false);
    m_Host.RefreshStakePanes();
  }
}

void OfferDesk::OnWatchedDrawState(int32_t nState) {
  m_nDrawState = nState;
  if (nState == OFFER_SENT || nState == OFFER_RECEIVED) {
    m_Host.ShowDrawSent(true);
    HoldClock();
  } else if (nState == OFFER_REFUSED) {
    m_Host.ShowDrawSent(false);
    m_Clock.StartLeadTimer();
  } else if (nState == OFFER_ACCEPTED) {
    m_Host.ShowDrawSent(false);
  }
}

void OfferDesk::OnDrawState(int32_t nState) {
  if (nState == m_nDrawState) return;
  if (m_Host.IsSpectator()) {
    OnWatchedDrawState(nState);
    return;
  }
  const bool bOpponentRemote = !m_Host.IsSideLocal(1);
  if (nState == OFFER_SENT && bOpponentRemote) {
    m_nDrawState = OFFER_SENT;
    m_Clock.SetPaused(true);
    m_Host.ShowDrawSent(true);
  } else if (nState == OFFER_RECEIVED && !m_Host.IsSideLocal(m_Host.GetActiveSide())) {
    m_nDrawState = OFFER_RECEIVED;
    m_Clock.SetPaused(true);
    m_Clock.StartDrawTimer();
    m_Host.OpenDrawOffered();
  } else if ((nState == OFFER_REFUSED || nState == OFFER_ACCEPTED) && bOpponentRemote &&
             (m_nDrawState == OFFER_SENT || m_nDrawState == OFFER_ALLOWED)) {
    m_Host.ShowDrawSent(false);
    m_nDrawState = nState;
    m_Clock.SetPaused(false);
  }
}

void OfferDesk::OnDoubleAnswerLapsed() {
  m_Clock.SetPaused(false);
  // An unanswered double counts as refused, which is a resignation.
  m_Host.EndGame(GAME_OVER_RESIGNED, 1);
}

void OfferDesk::OnDrawAnswerLapsed() {
  m_Host.HideModalWindows();
  m_Clock.SetPaused(false);
  m_nDrawState = OFFER_REFUSED;
  m_Host.SendDrawState(OFFER_REFUSED);
}

void OfferDesk::WithdrawOwnOffers() {
  if (m_nDoubleState == OFFER_SENT) {
    m_Host.ShowDoubleSent(false);
    m_nDoubleState = OFFER_NONE;
  }
  if (m_nDrawState == OFFER_SENT) {
    m_Host.ShowDrawSent(false);
    m_nDrawState = OFFER_NONE;
  }
}
