// NetPlay: the client's link to the lobby program.
//
// The lobby starts the client with a session key; from it NetPlay finds the lobby's
// message-only window and the shared memory holding the setup record, and creates its own
// message-only receiver window of the same class. Commands go out as WM_COPYDATA with up
// to five tries; commands that come in are queued and dispatched one per frame, on the
// main thread, to the session's port (or to the client's own dispatcher).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/netplay/lobby_session.h"
#include "engine/netplay/netplay_ids.h"
#include "engine/netplay/received_commands.h"

struct SetupRecord;
struct HWND__;

class NetPlay : public SingletonBase {
 public:
  using Dispatcher = std::function<void(const ReceivedCommand&)>;

  static NetPlay* Instance();
  NetPlay();
  ~NetPlay() override;
  NetPlay(const NetPlay&) = delete;
  NetPlay& operator=(const NetPlay&) = delete;

  // From the process command line; on failure an ERR_ code of the lobby link is stored.
  bool ReadSetup(SetupRecord& record);
  // vecArgs as CommandLineToArgvW gives them: the program, then the session key.
  bool ReadSetup(SetupRecord& record, const std::vector<std::wstring>& vecArgs);

  bool Send(uint32_t dwData, const void* pData, uint32_t cbData);
  bool SendExitCode();
  bool SendNextGameAnswer(bool bPlay);
  bool SendAdStats(const std::vector<uint32_t>& vecStatistics);
  bool SendGameData(const std::vector<uint8_t>& vecRecord);
  bool SendChat(const std::string& strText, uint8_t nKind);
  bool SendGameResult(uint32_t nReason, uint32_t nWinner, uint8_t nFirstShooter);
  bool SendDoubleState(uint32_t nState, uint8_t nFirstShooter);
  bool SendDrawState(uint32_t nState, uint8_t nFirstShooter);

  bool IsNetMode() const { return m_bNetMode; }
  int32_t GetLinkState() const { return m_nLinkState; }

  // The board-games session's port; a client with its own dispatcher installs that instead.
  void SetSession(LobbySession* pSession) { m_pSession = pSession; }
  void SetDispatcher(Dispatcher fnDispatcher) { m_fnDispatcher = std::move(fnDispatcher); }

  void Update(float fStep);
  void PumpReceived();
  void ProcessReceivedCommand(const ReceivedCommand& command);
  size_t CountReceived() const { return m_listReceived.Count(); }

  void DestroyReceiverWindow();
  HWND__* GetReceiverWindow() const { return m_hWndReceiver; }
  HWND__* GetLobbyWindow() const { return m_hWndLobby; }

 private:
  bool FindLobbyWindow();
  bool CopySetupRecord(SetupRecord& record);
  bool CreateReceiverWindow();
  bool Fail(uint32_t nCode);
  static intptr_t __stdcall ReceiverWndProc(HWND__* hWnd, unsigned nMsg, uintptr_t wParam,
                                            intptr_t lParam);
  intptr_t OnCopyData(uintptr_t wParam, intptr_t lParam);

  bool m_bNetMode = false;
  HWND__* m_hWndLobby = nullptr;
  HWND__* m_hWndReceiver = nullptr;
  std::string m_strReceiverClass;
  std::string m_strSetupMapping;
  int32_t m_nLinkState = LINK_NONE;
  ReceivedCommands m_listReceived;
  LobbySession* m_pSession = nullptr;
  Dispatcher m_fnDispatcher;
};
