#include "tabulon/session/game.h"

#include "engine/timers/expiry_relay.h"
#include "engine/timers/no_timers.h"
#include "tabulon/clock/session_clock.h"
#include "tabulon/match/offer_desk.h"
#include "tabulon/record/bgf_record.h"
#include "tabulon/session/game_hosts.h"

// The turn clock and the answer timers live in SessionClock; the session forwards to it
// under the names the game objects, the interface and the lobby link call.

Game::Game() : m_pHosts(std::make_unique<GameHosts>(*this)) {
  BuildClock(*NoTimerQueue::Instance(), *StillTickClock::Instance(), *ExpiryRelay::Instance());
}

void Game::SetTimers(TimerQueuePort& queue, TickClock& ticks, ExpiryRelay& relay) {
  BuildClock(queue, ticks, relay);
}

void Game::BuildClock(TimerQueuePort& queue, TickClock& ticks, ExpiryRelay& relay) {
  m_pOffers.reset();
  m_pClock.reset();
  m_pClock = std::make_unique<SessionClock>(*m_pHosts, queue, ticks, relay);
  m_pOffers = std::make_unique<OfferDesk>(*m_pHosts, *m_pClock, m_nDoubleState, m_nDrawState);
}

void Game::StartLeadTimer() { m_pClock->StartLeadTimer(); }
void Game::StopLeadTimer() { m_pClock->StopLeadTimer(); }

// A move is accepted only while the clock is started or idle, and leaves it stopped: a
// move refused here lost the race against the expiry or against an earlier move.
bool Game::TryStopLeadTimer() { return m_pClock->TryStopLeadTimer(); }

void Game::StopClock() { m_pClock->StopClock(); }
void Game::StopDoubleTimer() { m_pClock->StopDoubleTimer(); }
void Game::StopDrawTimer() { m_pClock->StopDrawTimer(); }
void Game::SetPaused(bool bPaused) { m_pClock->SetPaused(bPaused); }
void Game::Pause(uint32_t dwBit) { m_pClock->Pause(dwBit); }
void Game::Resume() { m_pClock->Resume(); }
bool Game::IsPaused() const { return m_pClock->IsPaused(); }
int Game::GetTimerState() const { return m_pClock->GetLeadState(); }
