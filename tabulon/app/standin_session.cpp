/*
 * Copies the first mover and the player's name out of the setup record, taking the watcher's name
 * in watching mode and side 0's otherwise.
 */
#include "tabulon/app/standin_session.h"

#include "engine/netplay/lobby_bodies.h"

StandInSession::StandInSession(const SetupRecord& record, ResultSender fnSendResult)
    : m_nFirstShooter(record.nFirstShooter),
      m_strPlayerName(SetupRecord::GetName(record.nMode == MODE_WATCHING ? record.szWatcherName
                                                                         : record.szSide0Name)),
      m_fnSendResult(std::move(fnSendResult)) {}

void StandInSession::Resign() {
  if (m_bGameOver) return;
  // Set before the send, so a sender that calls Resign again returns at once.
  m_bGameOver = true;
  m_fnSendResult(REASON_RESIGNED, 1, m_nFirstShooter);
}
