#pragma once
// The hand-driven clock and keys of an action game's tests. The game's own fixture owns the
// game (it is built after the host it asks for) and hands it over through GetGame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arcadion/action/fake_action_host.h"

class ActionGameTest : public ::testing::Test {
 protected:
  virtual ActionGame& GetGame() = 0;

  void Frame(uint32_t dwAdvance = 0) {
    m_Host.m_dwNow += dwAdvance;
    GetGame().Update(0.016f);
  }
  // A key goes down, its message reaches the game, then it goes up again.
  void Tap(int32_t nKey) {
    m_Host.m_Keys.SetDown(nKey, true);
    GetGame().OnKeyMessage();
    m_Host.m_Keys.SetDown(nKey, false);
    GetGame().OnKeyMessage();
  }
  // The result lines of a new game after two minutes of play; strScore gets the score line.
  std::string ResultAfterTwoMinutes(std::string& strScore) {
    GetGame().Init();
    m_Host.m_dwNow = m_Host.m_dwStart + 120000;
    return GetGame().GetResultText(strScore);
  }

  FakeActionHost m_Host;
};
