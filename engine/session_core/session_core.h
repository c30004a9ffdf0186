#pragma once
// What the action and card clients' sessions share: the player's record, the copies of
// the lobby's setup, the time limit and the lobby's game-over notices. Each client's Game
// adds its game object and its own game over.
#include <cstdint>
#include <string>

#include "engine/session_core/game_result_record.h"
#include "engine/session_core/session_ports.h"
#include "engine/timers/one_shot_timer.h"
#include "engine/timers/tick_clock.h"
#include "engine/timing/high_res_clock.h"

class ExpiryRelay;
class TimerQueuePort;

// The solo clients' score pane shares slot 0 with the board client's turn pane.
constexpr int32_t PANE_SCORE = PANE_TURN;

struct PlayerRecord {
  std::string m_strName;
  int32_t m_nScore = 0;
  int32_t m_nSecondsLeft = 0;
  int32_t m_nSolvingBonus = 0;
  int32_t m_nTimeBonus = 0;
};

// The setup record's fields as the solo clients read them (the lobby's bytes under these
// clients' own meanings).
struct SessionSetup {
  uint32_t nGameKind = 0;
  std::string strSide0Name;
  uint8_t nFirstShooter = 0;
  uint8_t nNumOfSets = 1;
  uint32_t nPlayMode = 0;   // byte at offset 68
  uint32_t nNextStake = 0;  // word at offset 70
  int32_t nStake = 0;       // low word at offset 56
  uint32_t nSecondsPerGame = 0;
  int32_t nGameId = 0;
};

// The clock, lobby and interface are required. Without a timer queue every game runs
// without a time limit; without a relay the programs' own relay carries expiries out.
struct SessionServices {
  HighResClock* pClock = nullptr;  // its milliseconds are timeGetTime: play time and rates
  SessionLobby* pLobby = nullptr;
  SessionUi* pUi = nullptr;
  TimerQueuePort* pTimerQueue = nullptr;
  TickClock* pTicks = nullptr;  // GetTickCount: the time limit's charging
  ExpiryRelay* pRelay = nullptr;
};

class SessionCore {
 public:
  explicit SessionCore(const SessionServices& services);
  virtual ~SessionCore() = default;
  SessionCore(const SessionCore&) = delete;
  SessionCore& operator=(const SessionCore&) = delete;

  void StartLeadTimer();
  void StopLeadTimer();
  // Main thread, after the timer's callback decided the expiry.
  void OnLeadTimerExpired();
  virtual void GameOver(uint32_t nReason, int32_t nValue, bool bNetMessage,
                        const uint32_t* pExtra) = 0;
  void GameOverFromNet(uint32_t nReason, int32_t nValue, const uint32_t* pExtra);
  void AddScore(int32_t nPoints);

  const PlayerRecord* GetPlayerRecord() const { return &m_PlayerRecord; }
  int32_t GetTimeLimit() const { return m_PlayerRecord.m_nSecondsLeft; }
  uint32_t GetTimerState() const { return m_TimerLead.GetState(); }
  uint32_t GetStartTime() const { return m_dwStartTime; }
  bool IsGameOver() const { return m_bGameOver; }
  bool IsGameStarted() const { return m_bGameStarted; }
  uint32_t GetCounterGameOver() const { return m_nCounterGameOver; }
  uint32_t GetPlayMode() const { return m_nPlayMode; }
  int32_t GetGameId() const { return m_nGameId; }

 protected:
  void CopySetup(const SessionSetup& setup);
  // Marks play begun; false when it already was.
  bool BeginPlay();
  void SendResult(int32_t nValue, uint32_t nReason);
  void Check(bool bCondition, const char* szExpression);
  void SetSoftChecks(bool bReport) { m_bReportChecks = bReport; }

  const SessionServices m_Services;
  OneShotTimer m_TimerLead;
  PlayerRecord m_PlayerRecord;
  bool m_bGameStarted = false;
  bool m_bGameOver = false;
  uint32_t m_nGameOverReason = GAME_OVER_TERMINATED;
  uint32_t m_nCounterGameOver = 0;
  uint32_t m_dwStartTime = 0;
  uint32_t m_nPlayMode = 0;
  uint32_t m_nNextStake = 0;
  int32_t m_nStake = 0;
  int32_t m_nGameId = 0;
  uint32_t m_nSecondsPerGame = 0;
  uint32_t m_dwTimerStartTick = 0;

 private:
  bool m_bReportChecks = true;
};
