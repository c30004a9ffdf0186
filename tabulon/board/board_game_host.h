#pragma once

// What a game object needs of the session and of the board view. The session implements
// `BoardGameHost`; the board view's marks implement `TokenMotions`.

#include "tabulon/board/board_types.h"

class Token;

// Starts the motions that show a move; when the last one has ended the view tells the
// session (`Game::OnMotionsEnded`). A removed or replaced token is destroyed right after
// its call: the view keeps nothing of it but what it copies then (id, letter, cell).
class TokenMotions {
 public:
  virtual ~TokenMotions() = default;
  virtual void StartMove(Token& token, Cell nFrom, Cell nTo, bool bCaptured) = 0;
  virtual void StartRemove(Token& token, Cell nCell) = 0;
  virtual void StartCreate(Token& token, Cell nCell) = 0;
  virtual void StartFlip(Token& token, Cell nCell, int nOrder) = 0;
};

class BoardGameHost {
 public:
  virtual ~BoardGameHost() = default;
  // Colour code of the side to move.
  virtual int GetMoverColour() const = 0;
  // True when the mover's clock could be stopped; every local move must obtain it first.
  virtual bool TryStopLeadTimer() = 0;
  // A turn ended with a TurnResult; nColour is the colour to move next.
  virtual void OnTurnEnd(int nResult, int nColour) = 0;
  virtual void OpenWindowById(int nWindow) = 0;
  // The motions of the board view, or none (no view: changes are carried out silently).
  virtual TokenMotions* GetMotions() = 0;
  virtual void UpdateSelectionMark() = 0;
  // The session's player records as the placing games use them: go counts each side's
  // captured stones, reversi its discs; gomoku reads the plies played in this game.
  virtual int GetScore(int nColour) const = 0;
  virtual void SetScore(int nColour, int nScore) = 0;
  virtual int GetPlyCount() const = 0;
};
