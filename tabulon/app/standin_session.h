// STAND-IN until the board-games session lands (tabulon/session): the least of a session
// that the entry point and the lobby link need -- whether the game is over, the seat
// coding's first mover, the resignation report -- so that start-up and shutdown run
// end to end. The session's own lobby adapter replaces this class.
#pragma once

#include <functional>
#include <string>

#include "engine/netplay/lobby_session.h"
#include "engine/setup/setup_record.h"

class StandInSession : public LobbySession {
 public:
  using ResultSender = std::function<void(uint32_t nReason, uint32_t nWinner, uint8_t nFirst)>;

  StandInSession(const SetupRecord& record, ResultSender fnSendResult);
  bool IsGameOver() const { return m_bGameOver; }
  // Game over with the local player resigning: side 1 wins, reported to the lobby.
  void Resign();

  bool IsViewBusy() const override { return false; }
  uint8_t GetFirstShooter() const override { return m_nFirstShooter; }
  std::string GetPlayerName() const override { return m_strPlayerName; }
  void Pause(uint32_t) override {}
  void Resume() override {}
  // The lobby ended the session: the client leaves its message loop.
  void SetQuit(std::function<void()> fnQuit) { m_fnQuit = std::move(fnQuit); }
  void QuitSession() override {
    if (m_fnQuit)
      m_fnQuit();
  }
  void OnNextGame(uint32_t) override {}
  void OnNewGame(const NewGameBody& body) override { m_nFirstShooter = body.nFirstShooter; }
  void OnTournamentFinished(const std::string&) override {}
  void OnMoveRecord(const std::vector<uint8_t>&) override {}
  void OnChatLine(const std::string&) override {}
  void GameOver(uint32_t, uint32_t, bool, uint32_t, uint32_t, uint32_t) override {
    m_bGameOver = true;
  }
  void OnDoubleState(uint32_t) override {}
  void OnDrawState(uint32_t) override {}

 private:
  uint8_t m_nFirstShooter;
  std::string m_strPlayerName;
  ResultSender m_fnSendResult;
  std::function<void()> m_fnQuit;
  bool m_bGameOver = false;
};
