/*
 * Passes what the lobby link receives on to Game, turning the link's unsigned values into the
 * signed ones Game takes. Two commands go elsewhere: quitting calls the stored callback, and a
 * chat line is posted to the interface's event queue.
 */
#include "tabulon/app/game_lobby_session.h"

#include "engine/base/ui_ids.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/session/game.h"

bool GameLobbySession::IsViewBusy() const {
  // Without a view nothing counts as busy.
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
  // The order is offer, stake, double state. The array lives only until this method returns, so
  // Game must not keep the pointer.
  const uint32_t arrTail[3] = {nNextGameOffer, nNextGameStake, nNextDoubleState};
  // Game takes the reason before the winner, the reverse of this method's parameters. The cast
  // turns a winner of 0xFFFFFFFF back into -1.
  m_game.GameOver(static_cast<int>(nReason), static_cast<int32_t>(nWinner), bNetMessage, arrTail);
}

void GameLobbySession::QuitSession() {
  // Calling an empty std::function throws, so a quit that arrives before SetQuit does nothing.
  if (m_fnQuit) m_fnQuit();
}

void GameLobbySession::Pause(uint32_t dwBit) { m_game.Pause(dwBit); }
void GameLobbySession::Resume() { m_game.Resume(); }
void GameLobbySession::OnNextGame(uint32_t nSeed) { m_game.OnNextGame(nSeed); }
void GameLobbySession::OnNewGame(const NewGameCommand& body) { m_game.OnNewGame(body); }
void GameLobbySession::OnTournamentFinished(const std::string& strText) {
  m_game.OnTournamentFinished(strText);
}
void GameLobbySession::OnDoubleState(uint32_t nState) {
  m_game.OnDoubleState(static_cast<int32_t>(nState));
}
void GameLobbySession::OnDrawState(uint32_t nState) {
  m_game.OnDrawState(static_cast<int32_t>(nState));
}
// The interface shows it in the chat pane when it drains its queue.
void GameLobbySession::OnChatLine(const std::string& strLine) {
  UIEvent event(UIEVENT_CHAT_RECEIVED, PANE_CHAT);
  event.m_strText = strLine;
  UIWindowManager::Instance()->PostEvent(event);
}
