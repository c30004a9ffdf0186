// NetPlay on Win32: the command line, the lobby's window and setup mapping, the receiver
// window and the sends.
//
// Sections: set-up (ReadSetup and its steps) / sending / receiving / frame step.
#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "engine/base/application_error.h"
#include "engine/netplay/lobby_bodies.h"
#include "engine/netplay/lobby_dispatch.h"
#include "engine/netplay/netplay.h"
#include "engine/netplay/seat_coding.h"
#include "engine/setup/setup_record.h"
#include "engine/trace/trace_log.h"

// The header forward-declares HWND__ so that its users need no windows.h; the handles kept there
// must match the real HWND.
static_assert(sizeof(HWND__*) == sizeof(HWND));

// Built on the first call and destroyed at process exit.
NetPlay* NetPlay::Instance() {
  static NetPlay instance;
  return &instance;
}

NetPlay::NetPlay() = default;

NetPlay::~NetPlay() {
  m_listReceived.Clear();
  // The window goes while the object is still whole, because DestroyWindow sends messages to
  // ReceiverWndProc, which fetches this object's pointer.
  if (m_hWndReceiver != nullptr) DestroyWindow(m_hWndReceiver);
}

// --- set-up -------------------------------------------------------------------------

bool NetPlay::Fail(uint32_t nCode) {
  // SendExitCode later reports this same stored code to the lobby.
  ApplicationError::Instance()->SetCode(nCode);
  return false;
}

static std::vector<std::wstring> ProcessArguments() {
  std::vector<std::wstring> vecArgs;
  int nArgs = 0;
  LPWSTR* ppArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
  // The empty list makes ReadSetup fail with ERR_NO_SESSION_KEY.
  if (ppArgs == nullptr) return vecArgs;
  for (int i = 0; i < nArgs; ++i) vecArgs.emplace_back(ppArgs[i]);
  // The strings live in one block owned by the caller; they have been copied, so it can be freed
  // here.
  LocalFree(ppArgs);
  return vecArgs;
}

bool NetPlay::ReadSetup(SetupRecord& record) { return ReadSetup(record, ProcessArguments()); }

// The key in the ANSI code page, NUL included within MAX_SESSION_KEY_BYTES.
static bool KeyToAnsi(const std::wstring& strWide, std::string& strKey) {
  char szKey[MAX_SESSION_KEY_BYTES];
  BOOL bLossy = FALSE;
  const int nBytes =
      WideCharToMultiByte(CP_ACP, 0, strWide.c_str(), -1, szKey, sizeof(szKey), nullptr, &bLossy);
  if (nBytes <= 0) return false;
  // With length -1 the count includes the NUL, so a two-letter key gives 3 and keeps 2. A key that
  // does not fit the buffer gives 0 and was refused above.
  strKey.assign(szKey, nBytes - 1);
  return true;
}

// The steps depend on each other: the key gives both names, and the names give the window and the
// mapping. The record is filled before the last step, so it may have been overwritten even when
// this returns false.
bool NetPlay::ReadSetup(SetupRecord& record, const std::vector<std::wstring>& vecArgs) {
  if (vecArgs.size() < 2) return Fail(ERR_NO_SESSION_KEY);
  std::string strKey;
  if (!KeyToAnsi(vecArgs[1], strKey)) return Fail(ERR_SESSION_KEY_TEXT);
  m_strReceiverClass = RECEIVER_CLASS_PREFIX + strKey;
  m_strSetupMapping = SETUP_MAPPING_PREFIX + strKey;
  // The search must come before CreateReceiverWindow: our receiver has the same class name and
  // parent, so a later search could find our own window instead of the lobby's.
  if (!FindLobbyWindow()) return Fail(ERR_NO_LOBBY_WINDOW);
  if (!CopySetupRecord(record)) return Fail(ERR_SETUP_MEMORY);
  if (!CreateReceiverWindow()) return Fail(ERR_RECEIVER_WINDOW);
  // Offline, the link state stays LINK_NONE and Update pumps nothing, but the lobby window is
  // known, so Send still works.
  if (record.nMode != MODE_OFFLINE) {
    m_bNetMode = true;
    m_nLinkState = LINK_UP;
  }
  // This changes the caller's copy only; the shared memory is mapped read-only.
  if (record.nMode == MODE_WATCHING) {
    record.arrOptions[OPT_LOBBY_FLAG_5] = 1;
    record.arrOptions[OPT_LOBBY_FLAG_6] = 0;
    record.arrOptions[OPT_LOBBY_FLAG_7] = 0;
  }
  return true;
}

bool NetPlay::FindLobbyWindow() {
  // Once found, the window is kept, so a repeated ReadSetup does not search again.
  if (m_hWndLobby != nullptr) return true;
  // A name longer than a class name can be names no lobby; do not let the system guess.
  if (m_strReceiverClass.size() > MAX_CLASS_NAME_CHARS) return false;
  // Message-only windows are not listed among top-level windows; they are found only under
  // HWND_MESSAGE.
  m_hWndLobby = FindWindowExA(HWND_MESSAGE, nullptr, m_strReceiverClass.c_str(), nullptr);
  return m_hWndLobby != nullptr;
}

bool NetPlay::CopySetupRecord(SetupRecord& record) {
  if (m_strSetupMapping.size() > MAX_MAPPING_NAME_CHARS) return false;
  HANDLE hMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, m_strSetupMapping.c_str());
  if (hMapping == nullptr) return false;
  const void* pView = MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, sizeof(SetupRecord));
  if (pView != nullptr) {
    std::memcpy(&record, pView, sizeof(SetupRecord));
    UnmapViewOfFile(pView);
  }
  // The handle is closed whether or not mapping worked. After the unmap, pView serves only as a
  // success flag.
  CloseHandle(hMapping);
  return pView != nullptr;
}

bool NetPlay::CreateReceiverWindow() {
  HINSTANCE hInstance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = reinterpret_cast<WNDPROC>(&NetPlay::ReceiverWndProc);
  wc.hInstance = hInstance;
  wc.lpszClassName = m_strReceiverClass.c_str();
  // An already registered class is accepted, since the window procedure is replaced below anyway.
  if (RegisterClassA(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  m_hWndReceiver = CreateWindowExA(0, m_strReceiverClass.c_str(), "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, hInstance, nullptr);
  if (m_hWndReceiver == nullptr) {
    UnregisterClassA(m_strReceiverClass.c_str(), hInstance);
    return false;
  }
  // The class may have been registered first by another module of this process with its
  // own procedure (a lobby living in the same process, as in tests): take the window over.
  SetWindowLongPtrA(m_hWndReceiver, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The object pointer is stored before the procedure is swapped, so when ours takes over another
  // module's class it already finds its NetPlay.
  SetWindowLongPtrA(m_hWndReceiver, GWLP_WNDPROC,
                    reinterpret_cast<LONG_PTR>(&NetPlay::ReceiverWndProc));
  return true;
}

// The window must go first, because Windows refuses to unregister a class that still has windows.
// Clearing the handle keeps the destructor from destroying it twice.
void NetPlay::DestroyReceiverWindow() {
  if (m_hWndReceiver != nullptr) DestroyWindow(m_hWndReceiver);
  m_hWndReceiver = nullptr;
  if (!m_strReceiverClass.empty())
    UnregisterClassA(m_strReceiverClass.c_str(), GetModuleHandleA(nullptr));
}

// --- sending --------------------------------------------------------------------------

bool NetPlay::Send(uint32_t dwData, const void* pData, uint32_t cbData) {
  // Without a lobby window nothing was tried, so the link state is left as it is.
  if (m_hWndLobby == nullptr) return false;
  COPYDATASTRUCT cds{dwData, cbData, const_cast<void*>(pData)};
  for (int nTry = 0; nTry < NET_SEND_TRIES; ++nTry) {
    DWORD_PTR dwReply = 0;
    // This blocks until the lobby answers, at worst five times 5000 ms, or 25 seconds. While it
    // waits, SMTO_NORMAL lets messages sent to this thread come in, so OnCopyData can run inside
    // Send; it only queues, so no session call is nested here. A wrong reply counts as a failed
    // try.
    if (SendMessageTimeoutA(m_hWndLobby, WM_COPYDATA, reinterpret_cast<WPARAM>(m_hWndReceiver),
                            reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL, NET_SEND_TIMEOUT_MS,
                            &dwReply) != 0 &&
        dwReply == NET_REPLY_OK)
      return true;
  }
  // A later successful send does not undo this; a LOBBY_STATE_RESTORED command does.
  m_nLinkState = LINK_SEND_FAILED;
  return false;
}

static bool SendBody(NetPlay& net, uint32_t dwData, const Bytes& vecBody) {
  return net.Send(dwData, vecBody.data(), static_cast<uint32_t>(vecBody.size()));
}

// This can succeed only once the lobby window is found: a missing key cannot be reported this way,
// but ERR_SETUP_MEMORY can.
bool NetPlay::SendExitCode() {
  return SendBody(*this, NETID_EXIT_CODE, EncodeU32Body(ApplicationError::Instance()->GetCode()));
}

bool NetPlay::SendNextGameAnswer(bool bPlay) {
  return SendBody(*this, NETID_NEXT_GAME, EncodeU32Body(bPlay ? 1 : 0));
}

bool NetPlay::SendAdStats(const std::vector<uint32_t>& vecStatistics) {
  return SendBody(*this, NETID_AD_STATS, EncodeU32Array(vecStatistics));
}

bool NetPlay::SendGameData(const std::vector<uint8_t>& vecRecord) {
  return SendBody(*this, NETID_GAME_DATA, vecRecord);
}

bool NetPlay::SendChat(const std::string& strText, uint8_t nKind) {
  // Without a session the name is empty, which DecodeChat still accepts: the line then starts with
  // ": ".
  const std::string strName = m_pSession != nullptr ? m_pSession->GetPlayerName() : "";
  return SendBody(*this, NETID_CHAT, EncodeChat(strName, strText, nKind));
}

bool NetPlay::SendGameResult(uint32_t nReason, uint32_t nWinner, uint8_t nFirstShooter) {
  return SendBody(*this, NETID_GAME_RESULT, EncodeGameResult(nReason, nWinner, nFirstShooter));
}

// nFirstShooter must belong to the game the state is about, since the receiver decodes the word
// with its own first mover.
bool NetPlay::SendDoubleState(uint32_t nState, uint8_t nFirstShooter) {
  return SendBody(*this, NETID_DOUBLE_STATE, EncodeU32Body(EncodeSeat(nState, nFirstShooter)));
}

bool NetPlay::SendDrawState(uint32_t nState, uint8_t nFirstShooter) {
  return SendBody(*this, NETID_DRAW_STATE, EncodeU32Body(EncodeSeat(nState, nFirstShooter)));
}

// --- receiving ------------------------------------------------------------------------

intptr_t __stdcall NetPlay::ReceiverWndProc(HWND__* hWnd, unsigned nMsg, uintptr_t wParam,
                                            intptr_t lParam) {
  // This is null for messages sent during CreateWindowExA, before the pointer is stored; those go
  // to the default procedure.
  auto* pNet = reinterpret_cast<NetPlay*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  if (nMsg == WM_NULL && wParam == NET_REPLY_OK) return NET_REPLY_OK;
  if (nMsg == WM_COPYDATA && pNet != nullptr) return pNet->OnCopyData(wParam, lParam);
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Every WM_COPYDATA is acknowledged, so a sender never retries; only the lobby's own
// messages (wParam is the sender's window) are acted on, since any local process can
// reach a message-only window by its class name. The trace says in which frame each
// command arrived ("lobby received <id>"), so the frame that runs it can be checked.
intptr_t NetPlay::OnCopyData(uintptr_t wParam, intptr_t lParam) {
  const auto* pCds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  // Without the null test, a wParam of 0 would match a lobby window not yet found.
  if (pCds == nullptr || m_hWndLobby == nullptr || reinterpret_cast<HWND>(wParam) != m_hWndLobby)
    return NET_REPLY_OK;
  if (pCds->cbData != 0 && pCds->lpData == nullptr) return NET_REPLY_OK;
  // Windows keeps lpData valid only while this message is handled, so the pointer must not be used
  // after the return.
  m_listReceived.Append(static_cast<uint32_t>(pCds->dwData), pCds->lpData, pCds->cbData);
  LUDO_TRACE("lobby received %u", static_cast<unsigned>(pCds->dwData));
  return NET_REPLY_OK;
}

// --- frame step -----------------------------------------------------------------------

void NetPlay::Update(float) {
  if (m_bNetMode) PumpReceived();
}

void NetPlay::PumpReceived() {
  // Without a session the view counts as not busy, so a client with only its own dispatcher is not
  // held back.
  m_listReceived.PumpOne([this] { return m_pSession != nullptr && m_pSession->IsViewBusy(); },
                         [this](const ReceivedCommand& c) { ProcessReceivedCommand(c); });
}

void NetPlay::ProcessReceivedCommand(const ReceivedCommand& command) {
  // Used for the trace only; a body under four bytes shows as 0.
  uint32_t nFirstWord = 0;
  if (command.vecData.size() >= sizeof(nFirstWord))
    std::memcpy(&nFirstWord, command.vecData.data(), sizeof(nFirstWord));
  LUDO_TRACE("lobby command %u size %u first 0x%08X", static_cast<unsigned>(command.dwData),
             static_cast<unsigned>(command.vecData.size()), static_cast<unsigned>(nFirstWord));
  // An installed dispatcher takes precedence over the session. It receives just the command, so
  // lobby states handled there do not change m_nLinkState. With neither installed, the command is
  // traced and dropped.
  if (m_fnDispatcher) {
    m_fnDispatcher(command);
  } else if (m_pSession != nullptr) {
    DispatchLobbyCommand(command, *m_pSession, m_nLinkState);
  }
}
