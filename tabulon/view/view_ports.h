#pragma once

// What the board views need of the world around them: the mouse and the camera's pick each
// frame (BoardInput, BackgammonInput) and the session (BoardViewHost, BackgammonViewHost). The
// program wires them to the camera, the mouse input and Game; tests drive them by hand.

#include <cstdint>

#include "engine/vecmath/vec_math.h"

class BackgammonGame;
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

// What the backgammon view needs beyond the board view's input: the camera's ray through
// the cursor and where it meets a height, both buttons of the game, the raw buttons while
// the view is held, the cursor in pixels, the millisecond tick and the camera's pitch.
class BackgammonInput : public BoardInput {
 public:
  virtual bool GetPickRay(Vec3& origin, Vec3& direction) = 0;
  virtual void IntersectPickRay(float fHeight, float& fX, float& fZ) = 0;
  virtual bool IsSecondHeld() = 0;
  virtual bool IsAnyButtonDown() = 0;
  virtual void GetCursorPoint(float& fX, float& fY) = 0;
  virtual uint32_t GetTickCount() = 0;
  virtual float GetCameraPitch() = 0;
};

// The session as the backgammon view sees it: its game, the sides, the fly-in, and the
// resynchronisation from the last received record once a received move has been shown.
class BackgammonViewHost {
 public:
  virtual ~BackgammonViewHost() = default;
  virtual BackgammonGame* GetBackgammon() const = 0;
  virtual int GetActiveSide() const = 0;
  virtual bool IsSideLocal(int nSide) const = 0;
  virtual int GetSideColour(int nSide) = 0;
  virtual bool IsFlyInPlaying() const = 0;
  virtual void ResyncFromRecord() = 0;
  // A draw of 0 to 32767 for looks both clients need not agree on.
  virtual int DrawLookRandom() = 0;
};
