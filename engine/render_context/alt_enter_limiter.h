// Alt+Enter may switch the display at most ten times in quick succession; slow presses
// (2001 ms apart or more) earn the toggles back one at a time.
#pragma once

#include <cstdint>

class AltEnterLimiter {
 public:
  // Counts a press at nNowMs (timeGetTime); false when the press must be ignored.
  bool Press(uint32_t nNowMs) {
    uint32_t nDelta = nNowMs - m_nLastMs;
    m_nLastMs = nNowMs;
    if (nDelta < 1000 && m_nCount < MAX_QUICK_TOGGLES)
      ++m_nCount;
    else if (nDelta >= 2001 && m_nCount >= 1)
      --m_nCount;
    return m_nCount < MAX_QUICK_TOGGLES;
  }

 private:
  static constexpr int MAX_QUICK_TOGGLES = 10;
  uint32_t m_nLastMs = 0;
  int m_nCount = 0;
};
