// What the shared panes, control buttons and info items ask of the client that shows
// them: the session's state, the settings, the camera's fly-in, a clock and the sound.
// Each client answers through its own object; tests through a fake.
#pragma once

#include <cstdint>
#include <string>

class PaneHost {
 public:
  virtual ~PaneHost() = default;

  // The session and the lobby link.
  virtual bool IsNetMode() const = 0;
  virtual bool IsTournament() const = 0;
  virtual bool IsSpectator() const = 0;
  virtual int32_t GetGameKind() const = 0;
  virtual bool IsGameOver() const = 0;
  virtual bool IsCurrentPlayerLocal() const = 0;
  // The turn clock's state word and the seconds left of the side to move.
  virtual int32_t GetTimerState() const = 0;
  virtual int32_t GetCurrentTimeLeft() const = 0;
  // Fun-money flag and the stake in hundredths.
  virtual void GetNextGameStake(int32_t& nFunMoney, int32_t& nStake) const = 0;
  virtual int32_t GetDoubleState() const = 0;
  virtual uint32_t GetSeed() const = 0;
  // A button that only this client has (backgammon's move, roll, undo): enabled or not.
  virtual bool IsClientButtonEnabled(int32_t nId) const {
    (void)nId;
    return true;
  }

  // The interface itself.
  virtual bool IsPaneVisible(int32_t nPane) const = 0;
  virtual bool IsShowPanes() const = 0;
  virtual uint32_t GetProperty(uint32_t nId) const = 0;
  // Where the info panel's row begins: right of the client's turn or score pane.
  virtual int32_t GetInfoRowStart() const = 0;
  // Updates a pane now (the chat pane when the smiley selector closes).
  virtual void UpdatePane(int32_t nPane) { (void)nPane; }
  // The chat: the local player's name and the opponent's (side 1).
  virtual std::string GetPlayerName() const { return ""; }
  virtual std::string GetOpponentName() const { return ""; }
  // The camera plays its move into the game.
  virtual bool IsFlyInPlaying() const = 0;

  // Seconds of a steady clock (the panes' stopwatches) and the frame step.
  virtual double GetSeconds() const = 0;
  virtual float GetFrameStep() const = 0;
  virtual void PlaySound(int32_t nEvent, float fVolume) = 0;
  virtual void StopSound(int32_t nEvent) = 0;
  virtual bool IsSoundPlaying(int32_t nEvent) const = 0;
};
