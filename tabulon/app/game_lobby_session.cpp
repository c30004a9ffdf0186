#include "tabulon/app/game_lobby_session.h"

#include "tabulon/session/game.h"

bool GameLobbySession::IsViewBusy() const {
  return m_game.GetView() != nullptr && m_game.GetView()->IsBusy();
}

uint8_t GameLobbySession::GetFirstShooter() const {
  return static_cast<uint8_t>(m_game.GetFirstShooter());
}

std::string GameLobbySession::GetPlayerName() const { return m_game.GetPlayerName(); }

void GameLobbySession::OnMoveRecord(const std::vector<uint8_t>& vecRecord) {
  m_game.OnMoveRecord(vecRecord);
}

void GameLobbySession::GameOver(uint32_t nWinner, uint32_t nReason, bool bNetMessage,
                                uint32_t nNextGameOffer, uint32_t nNextGameStake,
                                uint32_t nNextDoubleState) {
  const uint32_t arrTail[3] = {nNextGameOffer, nNextGameStake, nNextDoubleState};
  m_game.GameOver(static_cast<int>(nReason), static_cast<int32_t>(nWinner), bNetMessage,
                  arrTail);
}

void GameLobbySession::QuitSession() {
  if (m_fnQuit) m_fnQuit();
}

// PENDING (session's lobby commands, interface): the handlers below reach Game::Pause,
// Resume, OnNextGame, OnNewGame, OnTournamentFinished, OnDoubleState and OnDrawState and
// the chat pane's event queue once those land.
void GameLobbySession::Pause(uint32_t) {}
void GameLobbySession::Resume() {}
void GameLobbySession::OnNextGame(uint32_t) {}
void GameLobbySession::OnNewGame(const NewGameCommand&) {}
void GameLobbySession::OnTournamentFinished(const std::string&) {}
void GameLobbySession::OnChatLine(const std::string&) {}
void GameLobbySession::OnDoubleState(uint32_t) {}
void GameLobbySession::OnDrawState(uint32_t) {}
