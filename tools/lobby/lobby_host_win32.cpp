// Sections: set-up / the loop / sending / receiving / log.
#include "tools/lobby/lobby_host_win32.h"

#include <cstring>

#include "engine/netplay/netplay_ids.h"
#include "tools/lobby/lobby_log.h"

namespace {

// The longest wait of one loop round when no message comes in. Script steps, exits and the
// deadline are noticed with about this delay.
constexpr DWORD LOOP_SLICE_MS = 10;

std::string Hex32(uint32_t nValue) {
  char szHex[16];
  std::snprintf(szHex, sizeof(szHex), "0x%08X", nValue);
  return szHex;
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------

LobbyHost::LobbyHost(LobbyOptions options, std::vector<ScriptStep> vecSteps, FILE* pLog)
    : m_options(std::move(options)),
      m_vecSteps(std::move(vecSteps)),
      m_pLog(pLog),
      m_relay(m_options.bRelay, m_options.bWatcher, m_options.nNextGameSeed) {
  m_dwStartTick = GetTickCount();
}

// Closing a process handle does not end the process. The null checks cover clients whose start
// stopped halfway and slots that never had a program. DestroyWindow works only on the thread that
// made the window, so the host must be destroyed on the thread that called Run().
LobbyHost::~LobbyHost() {
  for (LobbyClient& client : m_vecClients) {
    if (client.process.hProcess != nullptr) CloseHandle(client.process.hProcess);
    if (client.process.hThread != nullptr) CloseHandle(client.process.hThread);
    if (client.hMapping != nullptr) CloseHandle(client.hMapping);
    if (client.hWndLobby != nullptr) DestroyWindow(client.hWndLobby);
  }
  if (m_hAdCells != nullptr) CloseHandle(m_hAdCells);
}

// Returns 0 when the clients have ended by themselves, 1 when something could not be set up, and 3
// when the deadline ended the run. A client's place in vecPlan becomes its index, which the relay
// and the script use as client number.
int LobbyHost::Run() {
  if (m_options.bAdCells && !CreateAdCells()) return 1;
  std::vector<std::pair<SetupRecord, std::string>> vecPlan = {
      {m_options.record, m_options.vecClients[0]}};
  if (m_options.bRelay)
    vecPlan.push_back({OpponentRecord(m_options.record), m_options.vecClients.back()});
  if (m_options.bWatcher) {
    // Keeps the watcher at index CLIENT_WATCHER even when there is no relay. The filler's empty
    // program name makes the start loop below pass over it.
    while (vecPlan.size() < CLIENT_WATCHER)
      vecPlan.push_back({SetupRecord(), ""});  // no second player
    vecPlan.push_back(
        {WatcherRecord(m_options.record, SetupRecord::GetName(m_options.record.szWatcherName)),
         m_options.vecClients[0]});
  }
  // Sized once, before the first start: StartClient holds a reference into this vector, which
  // growing it would leave dangling.
  m_vecClients.resize(vecPlan.size());
  m_vecStepDone.assign(vecPlan.size(), std::vector<bool>(m_vecSteps.size(), false));
  for (size_t i = 0; i < vecPlan.size(); ++i) {
    m_vecClients[i].nIndex = static_cast<int>(i);
    m_vecClients[i].record = vecPlan[i].first;
    if (!vecPlan[i].second.empty() && !StartClient(m_vecClients[i], vecPlan[i].second)) return 1;
  }
  Loop();
  return m_bDeadlineHit ? 3 : 0;
}

// The window and the mapping are made before the process, so that both exist when the client
// starts to look for them by its key.
bool LobbyHost::StartClient(LobbyClient& client, const std::string& strProgram) {
  // Process id and index keep the names apart between two lobbies on one machine and between the
  // clients of one lobby. The key goes into the window class, the mapping name and the command
  // line.
  client.strKey = m_options.strKey + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(client.nIndex);
  const std::string strClass = RECEIVER_CLASS_PREFIX + client.strKey;
  if (!m_options.bNoWindow) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &LobbyHost::WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = strClass.c_str();
    RegisterClassA(&wc);
    // A child of HWND_MESSAGE is never shown and is left out of ordinary window searches; it
    // exists only to receive messages.
    client.hWndLobby = CreateWindowExA(0, strClass.c_str(), "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                       nullptr, wc.hInstance, nullptr);
    if (client.hWndLobby == nullptr) return false;
    // Until this is set, WndProc finds a null host and leaves the messages sent during creation to
    // the default handling.
    SetWindowLongPtrA(client.hWndLobby, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  if (!m_options.bNoMapping) {
    // The handle stays in the client until the destructor: a named mapping vanishes with its last
    // handle or view, and the view is closed right after the copy.
    client.hMapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SetupRecord),
                           (SETUP_MAPPING_PREFIX + client.strKey).c_str());
    void* pView =
        client.hMapping ? MapViewOfFile(client.hMapping, FILE_MAP_WRITE, 0, 0, 0) : nullptr;
    if (pView == nullptr) return false;
    std::memcpy(pView, &client.record, sizeof(SetupRecord));
    UnmapViewOfFile(pView);
  }
  // The quotes keep a path with blanks in one piece, as CreateProcessA takes the program from the
  // first word of this line.
  std::string strCommand = "\"" + strProgram + "\"";
  if (!m_options.bNoKey) strCommand += " " + client.strKey;
  // Without a separator find_last_of gives npos, and npos + 1 is 0, so the directory is empty and
  // the client inherits the lobby's. A path such as games\a.exe gives games\.
  std::string strDir = strProgram.substr(0, strProgram.find_last_of("\\/") + 1);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  if (!CreateProcessA(nullptr, strCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      strDir.empty() ? nullptr : strDir.c_str(), &si, &client.process)) {
    Event("\"event\":\"start-failed\",\"client\":" + std::to_string(client.nIndex) +
          ",\"error\":" + std::to_string(GetLastError()));
    return false;
  }
  client.bRunning = true;
  Event("\"event\":\"start\",\"client\":" + std::to_string(client.nIndex) + ",\"key\":" +
        JsonString(client.strKey) + ",\"mode\":" + std::to_string(client.record.nMode) +
        ",\"first\":" + std::to_string(client.record.nFirstShooter));
  return true;
}

bool LobbyHost::CreateAdCells() {
  const std::vector<uint8_t> vecList = EncodeAdCellList(m_options.vecAdCells);
  // Exactly as large as the encoded list. The handle is kept open for the lobby's lifetime, so
  // clients can open the list by its name at any time in the run.
  m_hAdCells = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  static_cast<DWORD>(vecList.size()), AD_CELL_LIST_NAME);
  auto* pView = m_hAdCells
                    ? static_cast<uint8_t*>(MapViewOfFile(m_hAdCells, FILE_MAP_WRITE, 0, 0, 0))
                    : nullptr;
  if (pView == nullptr) return false;
  std::memcpy(pView, vecList.data(), vecList.size());
  UnmapViewOfFile(pView);
  Event("\"event\":\"ad-cells\",\"count\":" + std::to_string(m_options.vecAdCells.size()));
  return true;
}

// --- the loop -------------------------------------------------------------------------

void LobbyHost::Loop() {
  for (;;) {
    // No handles are given, so only a message or the end of the slice wakes the loop; a client's
    // exit is found by polling.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, LOOP_SLICE_MS, QS_ALLINPUT);
    // WM_COPYDATA is sent, not posted: PeekMessageA hands it straight to WndProc and does not
    // return it. The loop body sees posted messages only.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    bool bAnyRunning = false;
    for (LobbyClient& client : m_vecClients) {
      FindClientWindow(client);
      // The tick is read after FindClientWindow, which may just have set dwClientSeenTick. An
      // earlier reading could lie before it, and the unsigned difference would wrap to a huge
      // value and make the timed steps due at once.
      RunDueSteps(client, GetTickCount());
      CheckExited(client);
      bAnyRunning = bAnyRunning || client.bRunning;
    }
    FlushPending();
    if (!bAnyRunning) return;
    // Comes after the exit test, so a run whose last client ends in this very round still counts
    // as finished.
    if (Now() > m_options.nDeadlineMs) break;
  }
  // Only the processes this lobby started, by their own handles.
  m_bDeadlineHit = true;
  Event("\"event\":\"deadline\"");
  for (LobbyClient& client : m_vecClients) {
    if (!client.bRunning) continue;
    // This exit code marks a client ended by the lobby; the log shows it as 57005 and 0x0000DEAD.
    TerminateProcess(client.process.hProcess, 0xDEAD);
    // TerminateProcess may return before the process is gone. Without the wait CheckExited could
    // find it still running and log no exit.
    WaitForSingleObject(client.process.hProcess, 5000);
    CheckExited(client);
  }
}

void LobbyHost::FindClientWindow(LobbyClient& client) {
  if (client.hWndClient != nullptr || !client.bRunning || client.strKey.empty()) return;
  const std::string strClass = RECEIVER_CLASS_PREFIX + client.strKey;
  HWND hWnd = nullptr;
  while ((hWnd = FindWindowExA(HWND_MESSAGE, hWnd, strClass.c_str(), nullptr)) != nullptr) {
    // The lobby's own window has the same class name, so the search steps over it and goes on from
    // there.
    if (hWnd == client.hWndLobby) continue;
    client.hWndClient = hWnd;
    // The script's "at" times count from this moment, not from the start of the process.
    client.dwClientSeenTick = GetTickCount();
    return;
  }
}

// A step that waits for a file fires once the test has created it.
static bool IsStepDue(const ScriptStep& step, DWORD dwSinceWindow) {
  if (step.nTrigger == TRIGGER_FILE)
    return GetFileAttributesA(step.strFile.c_str()) != INVALID_FILE_ATTRIBUTES;
  return dwSinceWindow >= step.nAtMs;
}

// Steps that are due in the same round go out in script order, whatever their times. A client seen
// at tick 5000 gets its "at 200" step in the first round at tick 5200 or later. The unsigned
// difference stays right when the tick count wraps.
void LobbyHost::RunDueSteps(LobbyClient& client, DWORD dwNow) {
  if (client.hWndClient == nullptr || !client.bRunning) return;
  for (size_t i = 0; i < m_vecSteps.size(); ++i) {
    const ScriptStep& step = m_vecSteps[i];
    if (step.nTrigger == TRIGGER_ON || step.nClient != client.nIndex ||
        m_vecStepDone[client.nIndex][i] || !IsStepDue(step, dwNow - client.dwClientSeenTick))
      continue;
    // Set whether or not the send gets through, so a step fires at most once for its client.
    m_vecStepDone[client.nIndex][i] = true;
    if (step.nAction == ACTION_PING)
      Ping(client);
    else if (step.nAction == ACTION_NODESC)
      SendWithoutDescriptor(client);
    else
      SendTo(client.nIndex, step.nId, step.vecBody);
  }
}

void LobbyHost::CheckExited(LobbyClient& client) {
  // A timeout of 0 only asks whether the process has ended. Clearing bRunning at once makes sure
  // that the exit is logged a single time, though the loop, Ping and the deadline code all call
  // this.
  if (!client.bRunning || WaitForSingleObject(client.process.hProcess, 0) != WAIT_OBJECT_0) return;
  client.bRunning = false;
  DWORD dwCode = 0;
  GetExitCodeProcess(client.process.hProcess, &dwCode);
  Event("\"event\":\"exit\",\"client\":" + std::to_string(client.nIndex) +
        ",\"code\":" + std::to_string(dwCode) + ",\"code_hex\":\"" + Hex32(dwCode) + "\"");
}

// --- sending --------------------------------------------------------------------------

// A command for a client whose receiver window has not appeared yet waits for it; one
// for a client that has gone is dropped.
void LobbyHost::FlushPending() {
  // Waiting commands are collected apart; put back into m_listPending, they would keep this loop
  // running forever. Their order is kept. While SendTo waits for one client, another's message can
  // come in and add to m_listPending, so each entry is taken out before it is sent.
  std::deque<Outgoing> listWaiting;
  while (!m_listPending.empty()) {
    Outgoing out = std::move(m_listPending.front());
    m_listPending.pop_front();
    if (out.nClient >= static_cast<int>(m_vecClients.size())) continue;
    const LobbyClient& client = m_vecClients[out.nClient];
    if (client.hWndClient != nullptr)
      SendTo(out.nClient, out.nId, out.vecBody);
    else if (client.bRunning)
      listWaiting.push_back(std::move(out));
  }
  m_listPending = std::move(listWaiting);
}

void LobbyHost::SendTo(int nClient, uint32_t nId, const Bytes& vecBody) {
  if (nClient >= static_cast<int>(m_vecClients.size())) return;
  LobbyClient& client = m_vecClients[nClient];
  if (client.hWndClient == nullptr) return;
  // The struct has no const pointer, hence the cast; Windows gives the receiving process its own
  // copy of the body.
  COPYDATASTRUCT cds{nId, static_cast<DWORD>(vecBody.size()), const_cast<uint8_t*>(vecBody.data())};
  DWORD_PTR dwReply = 0;
  // A send fails when the window is gone or does not answer in time. "acked" needs more than
  // delivery: the receiver must also have replied NET_REPLY_OK.
  const bool bSent = SendMessageTimeoutA(client.hWndClient, WM_COPYDATA,
                                         reinterpret_cast<WPARAM>(client.hWndLobby),
                                         reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL,
                                         NET_SEND_TIMEOUT_MS, &dwReply) != 0;
  std::string strLine = MessageLine(Now(), "out", nClient, nId, vecBody);
  // MessageLine returns a finished JSON object. Its closing brace is removed, the field is added,
  // and the brace is written again by the format string.
  strLine.pop_back();
  strLine += ",\"acked\":" + std::string(bSent && dwReply == NET_REPLY_OK ? "true" : "false");
  std::fprintf(m_pLog, "%s}\n", strLine.c_str());
  // Flushed line by line, so a reader can follow the log during the run and nothing is left in the
  // buffer if the lobby is killed.
  std::fflush(m_pLog);
}

// A client answers pings from its message loop; while it is still starting up (building
// its libraries on a loaded machine can take longer than one send's timeout) the ping is
// tried again, up to PING_TRIES times, as long as the client runs.
void LobbyHost::Ping(LobbyClient& client) {
  constexpr int PING_TRIES = 6;
  bool bAcked = false;
  int nTry = 0;
  while (!bAcked && nTry < PING_TRIES && client.bRunning) {
    ++nTry;
    DWORD_PTR dwReply = 0;
    // WM_NULL does nothing in an ordinary window and returns 0. The wParam marks it as a ping,
    // which a receiver answers with NET_REPLY_OK, as WndProc here does for its own side.
    bAcked = SendMessageTimeoutA(client.hWndClient, WM_NULL, NET_REPLY_OK, 0, SMTO_NORMAL,
                                 NET_SEND_TIMEOUT_MS, &dwReply) != 0 &&
             dwReply == NET_REPLY_OK;
    // Updates bRunning, so the loop stops trying as soon as the client has ended.
    if (!bAcked) CheckExited(client);
  }
  Event("\"event\":\"ping\",\"client\":" + std::to_string(client.nIndex) +
        ",\"acked\":" + (bAcked ? "true" : "false") + ",\"tries\":" + std::to_string(nTry));
}

void LobbyHost::SendWithoutDescriptor(LobbyClient& client) {
  DWORD_PTR dwReply = 0;
  // The 0 stands where the COPYDATASTRUCT pointer belongs. This shows how a client takes a
  // WM_COPYDATA without one; OnCopyData here just acknowledges it.
  const bool bSent = SendMessageTimeoutA(client.hWndClient, WM_COPYDATA,
                                         reinterpret_cast<WPARAM>(client.hWndLobby), 0, SMTO_NORMAL,
                                         NET_SEND_TIMEOUT_MS, &dwReply) != 0;
  // Wine does not carry a WM_COPYDATA without its descriptor to another process.
  Event("\"event\":\"nodesc\",\"client\":" + std::to_string(client.nIndex) +
        ",\"sent\":" + (bSent ? "true" : "false") +
        ",\"acked\":" + (bSent && dwReply == NET_REPLY_OK ? "true" : "false"));
}

// --- receiving ------------------------------------------------------------------------

LRESULT CALLBACK LobbyHost::WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  auto* pHost = reinterpret_cast<LobbyHost*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  if (pHost != nullptr && nMsg == WM_COPYDATA) {
    // The clients' windows share this procedure and one host pointer, so the window handle tells
    // which client the message belongs to.
    for (LobbyClient& client : pHost->m_vecClients)
      if (client.hWndLobby == hWnd)
        return pHost->OnCopyData(client, reinterpret_cast<HWND>(wParam),
                                 reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  }
  if (nMsg == WM_NULL && wParam == NET_REPLY_OK) return NET_REPLY_OK;
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Answers at once; relayed and scripted answers go out from the loop, so no send is ever
// made from inside a client's own send.
LRESULT LobbyHost::OnCopyData(LobbyClient& client, HWND hWndSender, const COPYDATASTRUCT* pCds) {
  if (pCds == nullptr) return NET_REPLY_OK;
  // The sender's window comes with the message. A client that speaks before FindClientWindow has
  // found it becomes known here, and its script clock starts now.
  if (client.hWndClient == nullptr && hWndSender != nullptr) {
    client.hWndClient = hWndSender;
    client.dwClientSeenTick = GetTickCount();
  }
  // A view into the message's data, valid only until this call returns. A null data pointer counts
  // as an empty body, whatever size is claimed.
  const ByteSpan body(static_cast<const uint8_t*>(pCds->lpData),
                      pCds->lpData != nullptr ? pCds->cbData : 0);
  const uint32_t nId = static_cast<uint32_t>(pCds->dwData);
  // Logged before the relay sees it, so a message stands in the log ahead of the answers it
  // causes.
  std::fprintf(m_pLog, "%s\n", MessageLine(Now(), "in", client.nIndex, nId, body).c_str());
  std::fflush(m_pLog);
  for (Outgoing& out : m_relay.OnReceived(client.nIndex, nId, body))
    m_listPending.push_back(std::move(out));
  // An "on" step is not marked as done: it answers each time its message comes in, after whatever
  // the relay has queued for the same message.
  for (const ScriptStep& step : m_vecSteps)
    if (step.nTrigger == TRIGGER_ON && step.nOnId == nId && step.nClient == client.nIndex &&
        step.nAction == ACTION_SEND)
      m_listPending.push_back({client.nIndex, step.nId, step.vecBody});
  return NET_REPLY_OK;
}

// --- log ------------------------------------------------------------------------------

void LobbyHost::Event(const std::string& strFields) {
  // strFields is finished JSON without the outer braces, so callers must escape free text
  // themselves, as StartClient does with JsonString. The deadline event, for one, becomes
  // {"t":5000,"event":"deadline"}.
  std::fprintf(m_pLog, "{\"t\":%u,%s}\n", Now(), strFields.c_str());
  std::fflush(m_pLog);
}
