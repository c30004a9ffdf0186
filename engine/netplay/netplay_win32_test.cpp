// NetPlay against a lobby window living on a thread of this process, driven by a test
// message pump in place of the render system's frame loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/application_error.h"
#include "engine/netplay/netplay.h"
#include "engine/setup/setup_record.h"

namespace {

// A lobby window on its own thread: records what it receives and answers with m_nReply;
// with m_bEchoWhileSending set it sends a command back to the client before answering.
class FakeLobby {
 public:
  // The body is copied into a string, because the data WM_COPYDATA points to is valid only while
  // the message is being handled.
  struct Received {
    uint32_t dwData;
    std::string strBody;
  };
  std::atomic<uintptr_t> m_nReply{NET_REPLY_OK};
  std::atomic<bool> m_bEchoWhileSending{false};

  // Returns only after Run has published the window handle, so a ReadSetup that follows can find
  // the window at once. The thread starts in the body, when the mutex and the log declared after
  // it are already constructed.
  explicit FakeLobby(const std::string& strKey) : m_strClass(RECEIVER_CLASS_PREFIX + strKey) {
    m_thread = std::thread([this] { Run(); });
    while (m_hWnd.load() == nullptr) Sleep(1);
  }
  ~FakeLobby() { Close(); }
  // Posts WM_CLOSE because only the thread that created a window may destroy it, then waits for
  // that thread's loop to end. After the join the thread is no longer joinable, so the
  // destructor's call after an explicit Close does nothing.
  void Close() {
    if (!m_thread.joinable()) return;
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
    m_thread.join();
  }
  HWND Window() const { return m_hWnd; }
  std::vector<Received> Log() {
    std::lock_guard lock(m_mutex);
    return m_vecLog;
  }

 private:
  void Run() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &FakeLobby::WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = m_strClass.c_str();
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowExA(0, m_strClass.c_str(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr);
    // The object pointer is stored before the handle is published, so a sender that waited for the
    // constructor reaches OnCopyData. Messages sent during window creation find a null pointer and
    // fall through to DefWindowProcA.
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_hWnd = hWnd;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  }
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    auto* pThis = reinterpret_cast<FakeLobby*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (nMsg == WM_COPYDATA && pThis != nullptr) return pThis->OnCopyData(wParam, lParam);
    // WM_CLOSE destroys the window, the resulting WM_DESTROY posts the quit message, GetMessageA
    // then returns 0 and Run ends, which lets Close join.
    if (nMsg == WM_CLOSE) DestroyWindow(hWnd);
    if (nMsg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
  }
  // Runs on the lobby thread while the sender waits for the result. Each message is logged
  // whatever the reply will be, so refused tries count in the log as well.
  LRESULT OnCopyData(WPARAM wParam, LPARAM lParam) {
    const auto* pCds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    {
      std::lock_guard lock(m_mutex);
      m_vecLog.push_back({static_cast<uint32_t>(pCds->dwData),
                          std::string(static_cast<const char*>(pCds->lpData), pCds->cbData)});
    }
    if (m_bEchoWhileSending) {
      COPYDATASTRUCT echo{NETID_GAME_DATA, 4, const_cast<char*>("echo")};
      DWORD_PTR dwReply = 0;
      // For WM_COPYDATA wParam is the sender's window. The client is still waiting in its own send
      // at this point, so it receives the echo inside that wait.
      SendMessageTimeoutA(reinterpret_cast<HWND>(wParam), WM_COPYDATA,
                          reinterpret_cast<WPARAM>(m_hWnd.load()), reinterpret_cast<LPARAM>(&echo),
                          SMTO_NORMAL, 5000, &dwReply);
    }
    return static_cast<LRESULT>(m_nReply.load());
  }

  std::string m_strClass;
  std::atomic<HWND> m_hWnd{nullptr};
  std::thread m_thread;
  std::mutex m_mutex;
  std::vector<Received> m_vecLog;
};

// The setup record's shared memory, as the lobby writes it.
class SetupMemory {
 public:
  // INVALID_HANDLE_VALUE asks for a section backed by the paging file. Its name lasts only while a
  // handle or view is open, so m_hMapping stays open until the destructor although the view is
  // unmapped straight after the copy.
  SetupMemory(const std::string& strKey, const SetupRecord& record) {
    const DWORD cbSize = sizeof(record);
    m_hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, cbSize,
                                    (SETUP_MAPPING_PREFIX + strKey).c_str());
    void* pView = MapViewOfFile(m_hMapping, FILE_MAP_WRITE, 0, 0, cbSize);
    std::memcpy(pView, &record, cbSize);
    UnmapViewOfFile(pView);
  }
  ~SetupMemory() { CloseHandle(m_hMapping); }

 private:
  HANDLE m_hMapping;
};

// m_bBusy decides whether the view reports busy, and move records are kept as text so tests can
// compare what was dispatched and in which order.
class RecordingSession : public LobbySession {
 public:
  bool m_bBusy = false;
  std::vector<std::string> m_vecMoves;
  bool IsViewBusy() const override { return m_bBusy; }
  uint8_t GetFirstShooter() const override { return 0; }
  std::string GetPlayerName() const override { return "Ada"; }
  void Pause(uint32_t) override {}
  void Resume() override {}
  void QuitSession() override {}
  void OnNextGame(uint32_t) override {}
  void OnNewGame(const NewGameCommand&) override {}
  void OnTournamentFinished(const std::string&) override {}
  void OnMoveRecord(const std::vector<uint8_t>& v) override {
    m_vecMoves.emplace_back(v.begin(), v.end());
  }
  void OnChatLine(const std::string&) override {}
  void GameOver(uint32_t, uint32_t, bool, uint32_t, uint32_t, uint32_t) override {}
  void OnDoubleState(uint32_t) override {}
  void OnDrawState(uint32_t) override {}
};

// One pass of the frame loop: the waiting window messages, then the frame's lobby step.
void PumpFrame(NetPlay& net) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  net.Update(0.016f);
}

// Sends from another thread as the lobby would, while this thread keeps pumping.
LRESULT SendFromLobby(NetPlay& net, HWND hWndSender, UINT nMsg, WPARAM wParam,
                      const COPYDATASTRUCT* pCds) {
  std::atomic<bool> bDone{false};
  DWORD_PTR dwReply = 0;
  std::thread sender([&] {
    // WM_COPYDATA carries the sender's window in wParam, so the wParam argument counts only for
    // other messages.
    SendMessageTimeoutA(net.GetReceiverWindow(), nMsg,
                        nMsg == WM_COPYDATA ? reinterpret_cast<WPARAM>(hWndSender) : wParam,
                        reinterpret_cast<LPARAM>(pCds), SMTO_NORMAL, 5000, &dwReply);
    bDone = true;
  });
  while (!bDone) {
    // Messages sent from another thread are delivered inside PeekMessageA itself, without being
    // returned, so the receiver's window procedure runs here even when the loop body never does.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(1);
  }
  sender.join();
  return static_cast<LRESULT>(dwReply);
}

// Window lookups and mapping names reach across processes; the process id keeps two test runs at
// the same time apart.
std::string UniqueKey(const char* pszName) {
  return std::string(pszName) + "-" + std::to_string(GetCurrentProcessId());
}

SetupRecord NetworkRecord(uint32_t nMode = MODE_NETWORK) {
  SetupRecord record;
  record.nMode = nMode;
  record.nGameId = 4711;
  return record;
}

std::vector<std::wstring> Args(const std::string& strKey) {
  return {L"Tabulon.exe", std::wstring(strKey.begin(), strKey.end())};
}

// A client linked to a fresh lobby window and setup memory.
struct LinkedClient {
  // Member order matters: the key is built first because the lobby and the setup memory are named
  // after it, and both must exist before ReadSetup runs in the constructor body.
  std::string m_strKey;
  FakeLobby m_lobby;
  SetupMemory m_memory;
  NetPlay m_net;
  RecordingSession m_session;
  explicit LinkedClient(const char* pszName)
      : m_strKey(UniqueKey(pszName)), m_lobby(m_strKey), m_memory(m_strKey, NetworkRecord()) {
    SetupRecord record;
    EXPECT_TRUE(m_net.ReadSetup(record, Args(m_strKey)));
    m_net.SetSession(&m_session);
  }
  ~LinkedClient() { m_net.DestroyReceiverWindow(); }
};

// The descriptor points at the caller's text, which must outlive the send. The terminator is not
// counted: "e2e4" gives 4 bytes.
COPYDATASTRUCT Move(const char* pszText) {
  return {NETID_GAME_DATA, static_cast<DWORD>(std::strlen(pszText)), const_cast<char*>(pszText)};
}

}  // namespace

TEST(NetPlayReadSetup, FailuresStoreTheLobbyLinkCodes) {
  const std::string strKey = UniqueKey("codes");
  auto codeOf = [](const std::vector<std::wstring>& vecArgs) {
    // The error object is shared by the whole process, so clearing it shows that the code comes
    // from this call.
    ApplicationError::Instance()->SetCode(0);
    NetPlay net;
    SetupRecord record;
    EXPECT_FALSE(net.ReadSetup(record, vecArgs));
    EXPECT_EQ(net.GetReceiverWindow(), nullptr);
    return ApplicationError::Instance()->GetCode();
  };
  EXPECT_EQ(codeOf({L"Tabulon.exe"}), ERR_NO_SESSION_KEY);
  EXPECT_EQ(codeOf(Args(strKey)), ERR_NO_LOBBY_WINDOW);
  EXPECT_EQ(codeOf({L"Tabulon.exe", std::wstring(300, L'k')}), ERR_SESSION_KEY_TEXT);
  // Fits the 256-byte key but makes a class name no window can have.
  EXPECT_EQ(codeOf(Args(std::string(250, 'k'))), ERR_NO_LOBBY_WINDOW);
  FakeLobby lobby(strKey);
  EXPECT_EQ(codeOf(Args(strKey)), ERR_SETUP_MEMORY);
  // A class name that fits, but a mapping name beyond what the system takes.
  const std::string strLongKey = strKey + std::string(228 - strKey.size(), 'k');
  FakeLobby longLobby(strLongKey);
  EXPECT_EQ(codeOf(Args(strLongKey)), ERR_SETUP_MEMORY);
}

TEST(NetPlayReadSetup, CopiesTheRecordAndSetsUpTheLink) {
  struct Case {
    uint32_t nMode;
    bool bNetMode;
    int32_t nLinkState;
    // The three option bytes expected after the call; the lobby's memory holds 9, 9, 9, and only
    // the watching mode replaces them with 1, 0, 0.
    uint8_t arrFlags[3];
  } arrCases[] = {{MODE_OFFLINE, false, LINK_NONE, {9, 9, 9}},
                  {MODE_NETWORK, true, LINK_UP, {9, 9, 9}},
                  {MODE_WATCHING, true, LINK_UP, {1, 0, 0}}};
  for (const Case& c : arrCases) {
    const std::string strKey = UniqueKey("setup") + std::to_string(c.nMode);
    FakeLobby lobby(strKey);
    SetupRecord sent = NetworkRecord(c.nMode);
    std::memset(&sent.arrOptions[OPT_LOBBY_FLAG_5], 9, 3);
    SetupMemory memory(strKey, sent);
    NetPlay net;
    SetupRecord record;
    ASSERT_TRUE(net.ReadSetup(record, Args(strKey)));
    EXPECT_EQ(record.nGameId, 4711u);
    EXPECT_EQ(net.IsNetMode(), c.bNetMode);
    EXPECT_EQ(net.GetLinkState(), c.nLinkState);
    EXPECT_EQ(std::memcmp(&record.arrOptions[OPT_LOBBY_FLAG_5], c.arrFlags, 3), 0) << c.nMode;
    EXPECT_EQ(net.GetLobbyWindow(), lobby.Window());
    net.DestroyReceiverWindow();
  }
}

TEST(NetPlayReceiver, PingIsAcknowledgedOnlyWithTheReplyValue) {
  LinkedClient client("ping");
  EXPECT_EQ(SendFromLobby(client.m_net, nullptr, WM_NULL, NET_REPLY_OK, nullptr),
            static_cast<LRESULT>(NET_REPLY_OK));
  EXPECT_NE(SendFromLobby(client.m_net, nullptr, WM_NULL, 1, nullptr),
            static_cast<LRESULT>(NET_REPLY_OK));
}

TEST(NetPlayReceiver, CopyDataWithoutDescriptorIsAcknowledgedAndQueuesNothing) {
  LinkedClient client("nodesc");
  EXPECT_EQ(SendFromLobby(client.m_net, client.m_lobby.Window(), WM_COPYDATA, 0, nullptr),
            static_cast<LRESULT>(NET_REPLY_OK));
  EXPECT_EQ(client.m_net.CountReceived(), 0u);
}

TEST(NetPlayReceiver, MessageFromAnotherWindowIsAcknowledgedAndDropped) {
  LinkedClient client("stranger");
  HWND hWndStranger =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const COPYDATASTRUCT cds = Move("fake");
  // A different window, no window and the client's own receiver: each gets the normal
  // acknowledgement, so only the count shows the drop.
  for (HWND hWnd : {hWndStranger, HWND(nullptr), client.m_net.GetReceiverWindow()})
    EXPECT_EQ(SendFromLobby(client.m_net, hWnd, WM_COPYDATA, 0, &cds),
              static_cast<LRESULT>(NET_REPLY_OK));
  EXPECT_EQ(client.m_net.CountReceived(), 0u);
  DestroyWindow(hWndStranger);
}

TEST(NetPlayReceiver, TwoCommandsAreDispatchedByTwoFramesInArrivalOrder) {
  LinkedClient client("order");
  const COPYDATASTRUCT first = Move("e2e4"), second = Move("e7e5");
  SendFromLobby(client.m_net, client.m_lobby.Window(), WM_COPYDATA, 0, &first);
  SendFromLobby(client.m_net, client.m_lobby.Window(), WM_COPYDATA, 0, &second);
  // A busy frame comes first and must leave both commands queued; the next two frames then take
  // one each.
  client.m_session.m_bBusy = true;
  PumpFrame(client.m_net);
  EXPECT_TRUE(client.m_session.m_vecMoves.empty());
  client.m_session.m_bBusy = false;
  PumpFrame(client.m_net);
  EXPECT_EQ(client.m_session.m_vecMoves, std::vector<std::string>{"e2e4"});
  PumpFrame(client.m_net);
  EXPECT_EQ(client.m_session.m_vecMoves, (std::vector<std::string>{"e2e4", "e7e5"}));
}

TEST(NetPlayReceiver, OfflineCommandsStayQueued) {
  const std::string strKey = UniqueKey("offline");
  FakeLobby lobby(strKey);
  SetupMemory memory(strKey, NetworkRecord(MODE_OFFLINE));
  NetPlay net;
  SetupRecord record;
  ASSERT_TRUE(net.ReadSetup(record, Args(strKey)));
  const uint32_t nEnd = LOBBY_STATE_SESSION_END;
  COPYDATASTRUCT cds{NETID_LOBBY_STATE, 4, const_cast<uint32_t*>(&nEnd)};
  SendFromLobby(net, lobby.Window(), WM_COPYDATA, 0, &cds);
  PumpFrame(net);
  EXPECT_EQ(net.CountReceived(), 1u);
  EXPECT_EQ(net.GetLinkState(), LINK_NONE);
  net.DestroyReceiverWindow();
}

TEST(NetPlaySend, CommandArrivingDuringOwnSendIsQueuedNotLost) {
  LinkedClient client("reentrant");
  client.m_lobby.m_bEchoWhileSending = true;
  // The echo arrives while this call is still blocked in its send, so one command is queued before
  // any frame is pumped. The single entry in the lobby's log below shows that the interruption
  // causes no retry.
  EXPECT_TRUE(client.m_net.SendDrawState(16, 0));
  EXPECT_EQ(client.m_net.CountReceived(), 1u);
  PumpFrame(client.m_net);
  EXPECT_EQ(client.m_session.m_vecMoves, std::vector<std::string>{"echo"});
  const auto vecLog = client.m_lobby.Log();
  ASSERT_EQ(vecLog.size(), 1u);
  EXPECT_EQ(vecLog[0].dwData, static_cast<uint32_t>(NETID_DRAW_STATE));
}

TEST(NetPlaySend, FiveRefusedTriesSetLinkStateFour) {
  LinkedClient client("refused");
  // A reply of 0 counts as a refusal, so the same command is logged five times before the sender
  // gives up.
  client.m_lobby.m_nReply = 0;
  EXPECT_FALSE(client.m_net.SendNextGameAnswer(true));
  EXPECT_EQ(client.m_lobby.Log().size(), 5u);
  EXPECT_EQ(client.m_net.GetLinkState(), LINK_SEND_FAILED);
  client.m_lobby.m_nReply = NET_REPLY_OK;
  EXPECT_TRUE(client.m_net.SendNextGameAnswer(true));  // sending goes on in state 4
}

TEST(NetPlaySend, LobbyWindowGoneFailsAfterFiveTries) {
  LinkedClient client("gone");
  client.m_lobby.Close();
  EXPECT_FALSE(client.m_net.SendExitCode());
  EXPECT_EQ(client.m_net.GetLinkState(), LINK_SEND_FAILED);
}

TEST(NetPlaySend, TypedSendersBuildTheirBodies) {
  LinkedClient client("bodies");
  // Code 0x20000004 is expected in little-endian order as 04 00 00 20; lengths are passed
  // explicitly because the bodies contain zero bytes.
  ApplicationError::Instance()->SetCode(0x20000004);
  client.m_net.SendExitCode();
  client.m_net.SendGameResult(1, 1, 1);
  client.m_net.SendChat("hi", 2);
  client.m_net.SendAdStats({1});
  const auto vecLog = client.m_lobby.Log();
  ASSERT_EQ(vecLog.size(), 4u);
  EXPECT_EQ(vecLog[0].strBody, std::string("\x04\0\0\x20", 4));
  EXPECT_EQ(vecLog[1].strBody.substr(0, 8), std::string("\x01\0\0\x80\x01\0\0\0", 8));
  // The literal is split because a hex escape takes every hex digit that follows, and A, d and a
  // are all hex digits. The 8 bytes are 1 for the number, 4 for "Ada" and 3 for "hi", each text
  // with its terminator.
  EXPECT_EQ(vecLog[2].strBody, std::string("\x02"
                                           "Ada\0hi\0",
                                           8));
  EXPECT_EQ(vecLog[3].dwData, static_cast<uint32_t>(NETID_AD_STATS));
  ApplicationError::Instance()->SetCode(0);
}
