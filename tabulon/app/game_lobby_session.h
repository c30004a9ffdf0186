// The board-games session behind the lobby link's port: received commands reach Game.
#pragma once

#include <functional>

#include "engine/netplay/lobby_session.h"

class Game;

class GameLobbySession : public LobbySession {
 public:
  explicit GameLobbySession(Game& game) : m_game(game) {}
  // How the lobby's end of the session leaves the message loop.
  void SetQuit(std::function<void()> fnQuit) { m_fnQuit = std::move(fnQuit); }

  bool IsViewBusy() const override;
  uint8_t GetFirstShooter() const override;
  std::string GetPlayerName() const override;
  void Pause(uint32_t nPauseBit) override;
  void Resume() override;
  void QuitSession() override;
  void OnNextGame(uint32_t nSeed) override;
  void OnNewGame(const NewGameCommand& body) override;
  void OnTournamentFinished(const std::string& strText) override;
  void OnMoveRecord(const std::vector<uint8_t>& vecRecord) override;
  void OnChatLine(const std::string& strLine) override;
  void GameOver(uint32_t nWinner, uint32_t nReason, bool bNetMessage, uint32_t nNextGameOffer,
                uint32_t nNextGameStake, uint32_t nNextDoubleState) override;
  void OnDoubleState(uint32_t nState) override;
  void OnDrawState(uint32_t nState) override;

 private:
  Game& m_game;
  std::function<void()> m_fnQuit;
};
