#include <cctype>

#include "tabulon/clock/session_clock.h"
#include "tabulon/record/bgf_record.h"
#include "tabulon/session/game.h"
#include "tabulon/session/lobby_port.h"

namespace {

// The one-letter form of a colour code: "MBW"[c]; 3 and above have none.
char ColourLetter(int nColour) { return nColour >= 0 && nColour < 3 ? "MBW"[nColour] : 0; }

}  // namespace

std::string Game::BuildResultText(bool bGameOver, int nWinner) const {
  if (!bGameOver) return "*";
  if (nWinner == 0 || nWinner == 1) {
    const char c = ColourLetter(m_arrPlayers[nWinner].m_nColour);
    return c ? std::string(1, c) : std::string();
  }
  return "-";
}

void Game::SendRecord(const std::string& strResult) {
  if (!m_pLobby || !m_pBoardGame) return;
  std::vector<uint8_t> bytes;
  BgfRecord().Fill(bytes, m_arrPlayers, *m_pBoardGame, m_nActiveSide, m_nPlyCount, strResult);
  m_pLobby->SendGameData(bytes);
}

// A repetition is dropped, an older record answered with this client's own, a record one
// ply ahead replayed as a move, anything else loaded whole.
void Game::OnMoveRecord(const std::vector<uint8_t>& bytes) {
  auto pRecord = std::make_unique<BgfRecord>();
  if (!pRecord->Parse(bytes) || !m_pBoardGame) return;
  m_pLastRecord.reset();
  int32_t nPly = 0;
  pRecord->GetInt(BGF_PLY_COUNT, nPly);
  if (nPly == m_nPlyCount) return;
  if (nPly < m_nPlyCount) {
    SendRecord(BuildResultText(m_bGameOver, m_nWinner));
    return;
  }
  std::string strAction;
  pRecord->GetString(BGF_TURN_ACTION, strAction);
  const int32_t nOldPly = m_nPlyCount;
  m_nPlyCount = nPly;
  m_pLastRecord = std::move(pRecord);
  // A move replayed while this client's own side is to move would be closed as a local turn.
  if (nPly - nOldPly > 1 || strAction.empty() || IsCurrentPlayerLocal()) {
    m_pClock->SetLeadState(TIMER_IDLE);
    StopLeadTimer();
    ApplyRecordPosition();
    return;
  }
  StopClock();
  // Without a motion nothing would ever end the move: load the position at once.
  if (!m_pBoardGame->ApplyTurnAction(strAction) || !m_pView || !m_pView->IsBusy())
    ApplyRecordPosition();
}

void Game::SetSideFromColour(int nColour) {
  if (m_arrPlayers[0].m_nColour == nColour) {
    m_nActiveSide = 0;
  } else if (m_arrPlayers[1].m_nColour == nColour) {
    m_nActiveSide = 1;
  }
}

bool Game::ApplyRecordPosition() {
  if (!m_pLastRecord) return false;
  const BgfRecord& record = *m_pLastRecord;
  int32_t nValue = 0;
  if (record.GetInt(BGF_ACTIVE_COLOR, nValue)) SetSideFromColour(nValue);
  PlayerInfo& white = m_arrPlayers[BgfRecord::WhiteSide(m_arrPlayers)];
  PlayerInfo& black = m_arrPlayers[BgfRecord::BlackSide(m_arrPlayers)];
  record.GetInt(BGF_WHITE_SCORE, white.m_nScore);
  record.GetInt(BGF_WHITE_TIME_REMAIN, white.m_nTimeLeft);
  record.GetString(BGF_WHITE_CAPTURED, white.m_strCaptured);
  record.GetInt(BGF_BLACK_SCORE, black.m_nScore);
  record.GetInt(BGF_BLACK_TIME_REMAIN, black.m_nTimeLeft);
  record.GetString(BGF_BLACK_CAPTURED, black.m_strCaptured);
  std::string strText;
  record.GetString(BGF_FEN, strText);
  if (m_pBoardGame) m_pBoardGame->LoadPosition(strText);
  record.GetString(BGF_GAME_RESULT, strText);
  m_pLastRecord.reset();
  if (!IsSpectator() && m_nActiveSide == 0) m_nDrawState = OFFER_ALLOWED;
  if (!IsSpectator() && !strText.empty() && strText[0] != '*' && m_pLobby) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(strText[0])));
    const int nWinner = c == ColourLetter(m_arrPlayers[0].m_nColour)   ? 0
                        : c == ColourLetter(m_arrPlayers[1].m_nColour) ? 1
                                                                       : WINNER_DRAW;
    m_pLobby->SendGameResult(GAME_OVER_FINISHED, nWinner, m_nFirstShooter);
  }
  ResetTurnUi();
  StartLeadTimer();
  return true;
}
