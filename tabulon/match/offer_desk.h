#pragma once
#include <cstdint>

#include "tabulon/match/offer_host.h"
#include "tabulon/match/offer_state.h"

class SessionClock;

// The offers of a double and of a draw: this client's offers and answers, the states the
// lobby reports, and the lapse of an answer time. An answer and the lapse of its answer
// time race for the answer timer's word; exactly one of them acts.
class OfferDesk {
 public:
  // The two words belong to the session (m_nDoubleState, m_nDrawState), which also sets
  // them as games start and records arrive.
  OfferDesk(OfferHost& host, SessionClock& clock, int32_t& nDoubleState, int32_t& nDrawState)
      : m_Host(host), m_Clock(clock), m_nDoubleState(nDoubleState), m_nDrawState(nDrawState) {}

  // 1 when the offer went out, -1 when not allowed or not sent.
  int OfferDouble();
  int OfferDraw();
  // 1 sent, -1 not allowed or not sent, 0 too late (the answer time had lapsed).
  int AnswerDouble();
  int AnswerDraw(bool bAccept);
  // Refusing a double resigns the game; it claims the answer timer first, so that a refusal
  // and the lapse of the answer time end the game once. 1 done, 0 too late or over.
  int RefuseDouble();

  // States received from the lobby, already decoded to this client's seat.
  void OnDoubleState(int32_t nState);
  void OnDrawState(int32_t nState);

  // What the lapse of an answer time leads to (main thread).
  void OnDoubleAnswerLapsed();
  void OnDrawAnswerLapsed();
  // Game over withdraws this client's own pending offers.
  void WithdrawOwnOffers();

  int32_t GetDoubleState() const { return m_nDoubleState; }
  int32_t GetDrawState() const { return m_nDrawState; }
  void SetDoubleState(int32_t nState) { m_nDoubleState = nState; }
  void SetDrawState(int32_t nState) { m_nDrawState = nState; }

 private:
  bool CanOffer(int32_t nWord) const;
  bool MayAnswer(int32_t nWord) const;
  void HoldClock();
  void OnWatchedDoubleState(int32_t nState);
  void OnWatchedDrawState(int32_t nState);

  OfferHost& m_Host;
  SessionClock& m_Clock;
  int32_t& m_nDoubleState;
  int32_t& m_nDrawState;
};
