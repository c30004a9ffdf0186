#pragma once

// What the session asks of the playing-screen interface (and of the sound player, for the
// one sound it stops).

class InterfacePort {
public:
  virtual ~InterfacePort() = default;
  virtual void ShowWindow(int nWindow, bool bShow) = 0;
  virtual void OpenWindowById(int nWindow) = 0;
  virtual void UpdateWindow(int nWindow) = 0;
  virtual void UpdateIndicatorPane(int nPane) = 0;
  virtual void PopupIndicatorPane(int nPane) = 0;
  // Queues an event for the interface's next frame.
  virtual void QueueEvent(int nKind, int nCode) = 0;
  virtual void StopSoundEvent(int nEvent) = 0;
};
