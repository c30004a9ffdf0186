#pragma once

// What the board view needs of the world around it: the mouse and the camera's pick each
// frame (BoardInput) and the session (BoardViewHost). The program wires them to the
// camera, the mouse input and Game; tests drive them by hand.

class GridGame;

class BoardInput {
 public:
  virtual ~BoardInput() = default;
  // The point of the table plane under the cursor; false while picking is off (the other
  // side to move, the mouse looking round, the view busy, a ray parallel to the table).
  virtual bool GetPickPoint(float& fX, float& fZ) = 0;
  // The select action: the left button, counted only while the side to move is local.
  virtual bool IsSelectHeld() = 0;
  // Game key bit 0 of the mouse input: on, a held button turns the camera.
  virtual void SetMouseLook(bool bOn) = 0;
};

class BoardViewHost {
 public:
  virtual ~BoardViewHost() = default;
  // The session's game object; the view exists only for grid games.
  virtual GridGame* GetGridGame() = 0;
  virtual int GetGameKind() = 0;
  // The last motion ended: a local move closes its turn, a remote one loads its record.
  virtual void OnMotionsEnded() = 0;
  // A draw of 0 to 32767 for looks both clients need not agree on (a piece's turn).
  virtual int DrawLookRandom() = 0;
  // A promotion waits for the player's choice: asks for it and hands it to the game.
  virtual void UpdatePromotion() = 0;
};
