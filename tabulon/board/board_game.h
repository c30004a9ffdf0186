#pragma once

// The game object of the board-games session: one per process, made by the session's
// factory for the game kind. Six games share `GridGame`; backgammon has its own.

#include <string>

class BoardGameHost;

class BoardGame {
 public:
  virtual ~BoardGame() = default;
  virtual int GetKind() const = 0;
  virtual void Reset() = 0;
  virtual void LoadDefaultSetup() = 0;
  // A refused position changes nothing.
  virtual bool LoadPosition(const std::string& strPosition) = 0;
  virtual std::string SavePosition() const = 0;
  // Shows a move received from the other client; false when the text is malformed.
  virtual bool ApplyTurnAction(const std::string& strAction) = 0;
  virtual std::string GetTurnAction() const = 0;
  // Closes the turn: 0 when the motions of a move ended, a promotion letter when the
  // player chose one, 1 when the halma player ends a jump chain.
  virtual void EndTurn(int nChoice) = 0;
  virtual void OnCommand(int nCommand) = 0;

  // The session the game reports to; set once by the session that owns the game.
  void SetHost(BoardGameHost* pHost) { m_pHost = pHost; }
  BoardGameHost* GetHost() const { return m_pHost; }

 private:
  BoardGameHost* m_pHost = nullptr;
};
