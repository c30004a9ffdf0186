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
  // nParam is the pane's own: the message pane shows the picture of that index.
  virtual void PopupIndicatorPane(int nPane, int nParam) = 0;
  // Queues an event for the interface's next frame.
  virtual void QueueEvent(int nKind, int nCode) = 0;
  virtual void StopSoundEvent(int nEvent) = 0;
  // Hides every modal window and closes the top one.
  virtual void HideModalWindows() {}
  // Brings the render window to the foreground (a game-over notice from the lobby).
  virtual void BringToForeground() {}
  // Stops a fireworks show that still plays (Cinematograph mode 2).
  virtual void StopFireworks() {}
};
