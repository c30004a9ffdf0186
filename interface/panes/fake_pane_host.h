// A pane host whose answers the tests set, with a clock they move and the sounds it heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "interface/panes/pane_host.h"

// Each question is answered from a public field, so a test sets up a situation by assigning fields
// and needs no setters. Calls that would act on the client are only recorded, in the order they
// came.
class FakePaneHost : public PaneHost {
 public:
  bool IsNetMode() const override { return bNetMode; }
  bool IsTournament() const override { return bTournament; }
  bool IsSpectator() const override { return bSpectator; }
  int32_t GetGameKind() const override { return nKind; }
  bool IsGameOver() const override { return bGameOver; }
  bool IsCurrentPlayerLocal() const override { return bLocalTurn; }
  int32_t GetTimerState() const override { return nTimerState; }
  int32_t GetCurrentTimeLeft() const override { return nTimeLeft; }
  void GetNextGameStake(int32_t& nFun, int32_t& nValue) const override {
    nFun = nFunMoney;
    nValue = nStake;
  }
  int32_t GetDoubleState() const override { return nDoubleState; }
  uint32_t GetSeed() const override { return nSeed; }
  // The same answer goes to every button id.
  bool IsClientButtonEnabled(int32_t) const override { return bClientButtons; }
  bool IsPaneVisible(int32_t nPane) const override {
    // The count comes first because at() throws for a missing key; a pane no test mentioned is
    // hidden.
    return mapVisible.count(nPane) && mapVisible.at(nPane);
  }
  bool IsShowPanes() const override { return bShowPanes; }
  uint32_t GetProperty(uint32_t nId) const override {
    // A property no test has set reads as 0.
    return mapProps.count(nId) ? mapProps.at(nId) : 0;
  }
  int32_t GetInfoRowStart() const override { return nRowStart; }
  bool IsFlyInPlaying() const override { return bFlyIn; }
  void UpdatePane(int32_t nPane) override { arrUpdated.push_back(nPane); }
  std::string GetPlayerName() const override { return strPlayer; }
  std::string GetOpponentName() const override { return strOpponent; }
  // Time stands still until a test changes fSeconds; the frame step is a separate field and does
  // not advance it.
  double GetSeconds() const override { return fSeconds; }
  float GetFrameStep() const override { return fStep; }
  void PlaySound(int32_t nEvent, float fVolume) override {
    // The volume is kept as a whole percentage, so event 3 at 0.5 is recorded as "play 3 50".
    arrSounds.push_back("play " + std::to_string(nEvent) + " " +
                        std::to_string(int(fVolume * 100)));
  }
  void StopSound(int32_t nEvent) override { arrSounds.push_back("stop " + std::to_string(nEvent)); }
  // Stays false even after PlaySound, so code that asks first is never held back by an earlier
  // sound.
  bool IsSoundPlaying(int32_t) const override { return false; }

  bool bNetMode = false, bTournament = false, bSpectator = false, bGameOver = false;
  // The defaults describe our own turn with no fly-in running and the client allowing its buttons.
  bool bLocalTurn = true, bClientButtons = true, bShowPanes = true, bFlyIn = false;
  int32_t nKind = 5, nTimerState = 0, nTimeLeft = 0, nFunMoney = 0, nStake = 0;
  int32_t nDoubleState = 0, nRowStart = 250;
  uint32_t nSeed = 0;
  double fSeconds = 0;
  float fStep = 0.1f;
  std::map<int32_t, bool> mapVisible;
  std::map<uint32_t, uint32_t> mapProps;
  std::vector<std::string> arrSounds;
  std::vector<int32_t> arrUpdated;
  std::string strPlayer = "Ann", strOpponent = "Bob";
};
