#include "engine/timers/expiry_relay.h"

#include <algorithm>

#include "engine/timers/one_shot_timer.h"

ExpiryRelay* ExpiryRelay::Instance() {
  static ExpiryRelay s_relay;
  return &s_relay;
}

void ExpiryRelay::Add(OneShotTimer* pTimer) { m_arrTimers.push_back(pTimer); }

void ExpiryRelay::Remove(OneShotTimer* pTimer) {
  m_arrTimers.erase(std::remove(m_arrTimers.begin(), m_arrTimers.end(), pTimer), m_arrTimers.end());
}

int ExpiryRelay::CarryOut() {
  int nCount = 0;
  // By index: a handler may end the game, which touches the other timers of the session.
  for (size_t i = 0; i < m_arrTimers.size(); ++i)
    if (m_arrTimers[i]->CarryOutExpiry()) ++nCount;
  return nCount;
}
