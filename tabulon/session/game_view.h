#pragma once

// The session's side of a game view: what the session and the game object need of it.
// The board view and the backgammon view implement it with their drawing operations.

#include <memory>

class TokenMotions;

class GameView {
 public:
  virtual ~GameView() = default;
  // Makes the board's cell grid for the session's game kind; false when the view has none
  // for it (the program then refuses the game).
  virtual bool CreateGeometry() = 0;
  // Adds the board and its pieces to the scene; once, while the room is built.
  virtual void Build() = 0;
  // The frame step: picking, presses and clicks, the marks, the motions.
  virtual void Update(float fSeconds) = 0;
  // The board's centre and its size with the frame, in the table plane (x, z); the camera
  // and the room are placed round them.
  virtual void GetBoardCenter(float& fX, float& fZ) const = 0;
  virtual void GetBoardExtent(float& fX, float& fZ) const = 0;
  // A new game starts: end a press, drop marks and motions.
  virtual void ResetView() = 0;
  // True while motions run; received commands wait meanwhile.
  virtual bool IsBusy() const = 0;
  virtual void UpdateSelectionMark() = 0;
  // The token motions of the board view; none for views without them.
  virtual TokenMotions* GetMotions() = 0;
  // Holds the view still for a while (the backgammon view, so that a message can be read);
  // the board view has nothing to hold.
  virtual void Pause(float) {}
};

// Makes the view for a game kind; installed by the program before the session is created.
using GameViewFactory = std::unique_ptr<GameView> (*)(int nKind);
