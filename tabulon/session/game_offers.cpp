#include "tabulon/match/offer_desk.h"
#include "tabulon/session/game.h"

// Offers of a double and of a draw: the interface's commands and the lobby's states reach
// the offer desk through the session.

int Game::OfferDouble() { return m_pOffers->OfferDouble(); }
int Game::OfferDraw() { return m_pOffers->OfferDraw(); }
int Game::AnswerDouble() { return m_pOffers->AnswerDouble(); }
int Game::AnswerDraw(bool bAccept) { return m_pOffers->AnswerDraw(bAccept); }
int Game::RefuseDouble() { return m_pOffers->RefuseDouble(); }
void Game::OnDoubleState(int32_t nState) { m_pOffers->OnDoubleState(nState); }
void Game::OnDrawState(int32_t nState) { m_pOffers->OnDrawState(nState); }
