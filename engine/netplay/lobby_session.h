// The port through which the lobby link hands received commands to the client's game
// session. The engine cannot see a client's Game; each client installs an adapter that
// forwards these calls to its own session (and, for chat, to its interface).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/netplay/lobby_bodies.h"

class LobbySession {
 public:
  virtual ~LobbySession() = default;

  // Commands wait in the queue while the game view animates a move.
  virtual bool IsViewBusy() const = 0;
  // The first-mover byte of the current game, for the seat coding.
  virtual uint8_t GetFirstShooter() const = 0;
  // The name this client's chat lines go out under.
  virtual std::string GetPlayerName() const = 0;

  virtual void Pause(uint32_t nPauseBit) = 0;
  virtual void Resume() = 0;
  virtual void QuitSession() = 0;
  virtual void OnNextGame(uint32_t nSeed) = 0;
  virtual void OnNewGame(const NewGameCommand& body) = 0;
  virtual void OnTournamentFinished(const std::string& strText) = 0;
  virtual void OnMoveRecord(const std::vector<uint8_t>& vecRecord) = 0;
  virtual void OnChatLine(const std::string& strLine) = 0;
  // nWinner is already decoded into this client's numbering.
  virtual void GameOver(uint32_t nWinner, uint32_t nReason, bool bNetMessage,
                        uint32_t nNextGameOffer, uint32_t nNextGameStake,
                        uint32_t nNextDoubleState) = 0;
  virtual void OnDoubleState(uint32_t nState) = 0;
  virtual void OnDrawState(uint32_t nState) = 0;
};
