#pragma once

// What backgammon needs of the session beyond `BoardGameHost`: the two sides of the table,
// the pip counts in their player records, the message pane, the backgammon view's busy
// state and pause, and the shared generator the dice come from. Sides are the session's:
// 0 is the seat played at this client.

#include <cstdint>

class BackgammonHost {
 public:
  virtual ~BackgammonHost() = default;
  virtual int GetSideColour(int nSide) const = 0;
  virtual int GetActiveSide() const = 0;
  virtual bool IsSideLocal(int nSide) const = 0;
  virtual bool IsSpectator() const = 0;
  virtual void SetPipCount(int nSide, int nPips) = 0;
  virtual void UpdateTurnPane() = 0;
  virtual void PopupMessage(int nPicture) = 0;
  // True while the view animates; commands wait meanwhile.
  virtual bool IsViewBusy() const = 0;
  virtual void PauseView(float fSeconds) = 0;
  // The process-wide generator both clients seeded alike, so both roll the same dice.
  virtual uint32_t NextRandom() = 0;
  // Once play has begun the dice need no longer agree: the generator is seeded afresh.
  virtual void ReseedRandom() = 0;
};
