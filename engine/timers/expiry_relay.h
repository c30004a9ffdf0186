#pragma once
#include <vector>

#include "engine/base/singleton.h"

class OneShotTimer;

// Hands the expiries that timer callbacks decided to the main thread: the frame calls
// CarryOut once, before it dispatches a lobby command, and each pending expiry's handler
// runs there. Used from the main thread only.
class ExpiryRelay : public SingletonBase {
 public:
  // The relay that the programs' frame drains; tests make relays of their own.
  static ExpiryRelay* Instance();
  ExpiryRelay() = default;

  void Add(OneShotTimer* pTimer);
  void Remove(OneShotTimer* pTimer);
  // Returns how many handlers ran.
  int CarryOut();

 private:
  std::vector<OneShotTimer*> m_arrTimers;
};
