// The substitute lobby on Win32: per client a session key, the setup record's shared
// memory, a message-only window of the session's class and the client process; one loop
// that answers and logs the clients' commands, relays them, runs the script and ends the
// children at the deadline.
#pragma once

#include <windows.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "tools/lobby/lobby_options.h"
#include "tools/lobby/lobby_relay.h"
#include "tools/lobby/lobby_script.h"

struct LobbyClient {
  int nIndex = 0;
  std::string strKey;
  SetupRecord record;
  HWND hWndLobby = nullptr;   // our window for this session
  HWND hWndClient = nullptr;  // the client's receiver window, once seen
  DWORD dwClientSeenTick = 0;
  HANDLE hMapping = nullptr;
  PROCESS_INFORMATION process{};
  bool bRunning = false;
};

class LobbyHost {
 public:
  LobbyHost(LobbyOptions options, std::vector<ScriptStep> vecSteps, FILE* pLog);
  ~LobbyHost();
  // Result: the lobby's own exit code (0, or 3 when the deadline ended a child).
  int Run();

 private:
  bool StartClient(LobbyClient& client, const std::string& strProgram);
  bool CreateAdCells();
  void Loop();
  void FindClientWindow(LobbyClient& client);
  void RunDueSteps(LobbyClient& client, DWORD dwNow);
  void CheckExited(LobbyClient& client);
  void SendTo(int nClient, uint32_t nId, const Bytes& vecBody);
  void Ping(LobbyClient& client);
  void SendWithoutDescriptor(LobbyClient& client);
  void FlushPending();
  void Event(const std::string& strFields);
  LRESULT OnCopyData(LobbyClient& client, HWND hWndSender, const COPYDATASTRUCT* pCds);
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
  uint32_t Now() const { return GetTickCount() - m_dwStartTick; }

  LobbyOptions m_options;
  std::vector<ScriptStep> m_vecSteps;
  std::vector<std::vector<bool>> m_vecStepDone;  // per client, per step
  FILE* m_pLog;
  RelayRules m_relay;
  std::vector<LobbyClient> m_vecClients;
  std::deque<Outgoing> m_listPending;
  HANDLE m_hAdCells = nullptr;
  DWORD m_dwStartTick = 0;
  bool m_bDeadlineHit = false;
};
