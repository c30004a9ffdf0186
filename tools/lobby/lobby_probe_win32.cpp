// lobby_probe.exe: a client for the lobby's own tests. It links the real NetPlay, runs a
// frame loop and tells the lobby, as NETID_GAME_DATA text, each call that NetPlay's
// dispatcher made ("Draw 17", "GameOver 4294967295 7"), so a test reads from the lobby's
// log what the client understood. It greets with one record and its own draw offer,
// ends on the lobby's end of session (or after a few seconds) and exits with a code that
// needs all 32 bits.
#include <windows.h>

#include <string>

#include "engine/base/application_error.h"
#include "engine/netplay/netplay.h"
#include "engine/setup/setup_record.h"

namespace {

constexpr uint32_t PROBE_EXIT_CODE = 0xC0DE0001;
constexpr uint32_t PROBE_REPORT = 250;
constexpr DWORD PROBE_LIFETIME_MS = 120000;

class EchoSession : public LobbySession {
 public:
  explicit EchoSession(const SetupRecord& record) : m_nFirst(record.nFirstShooter) {}
  bool m_bQuit = false;

  bool IsViewBusy() const override { return false; }
  uint8_t GetFirstShooter() const override { return m_nFirst; }
  std::string GetPlayerName() const override { return "probe"; }
  void Pause(uint32_t n) override { Echo("Pause " + std::to_string(n)); }
  void Resume() override { Echo("Resume"); }
  void QuitSession() override {
    Echo("Quit");
    m_bQuit = true;
  }
  void OnNextGame(uint32_t n) override { Echo("NextGame " + std::to_string(n)); }
  void OnNewGame(const NewGameCommand& b) override { Echo("NewGame " + b.strOpponentName); }
  void OnTournamentFinished(const std::string& s) override { Echo("TournamentEnd " + s); }
  void OnMoveRecord(const std::vector<uint8_t>& v) override {
    Echo("Move " + std::string(v.begin(), v.end()));
  }
  void OnChatLine(const std::string& s) override { Echo("Chat " + s); }
  void GameOver(uint32_t nWinner, uint32_t nReason, bool, uint32_t, uint32_t, uint32_t) override {
    Echo("GameOver " + std::to_string(nWinner) + " " + std::to_string(nReason));
  }
  void OnDoubleState(uint32_t n) override { Echo("Double " + std::to_string(n)); }
  void OnDrawState(uint32_t n) override { Echo("Draw " + std::to_string(n)); }

 private:
  void Echo(const std::string& strCall) {
    // An id of its own that the lobby logs but never relays, so two probes playing each
    // other do not echo each other's reports back and forth.
    NetPlay::Instance()->Send(PROBE_REPORT, strCall.data(), static_cast<uint32_t>(strCall.size()));
  }
  uint8_t m_nFirst;
};

}  // namespace

int main() {
  SetupRecord record;
  NetPlay* pNet = NetPlay::Instance();
  if (!pNet->ReadSetup(record)) return static_cast<int>(ApplicationError::Instance()->GetCode());
  EchoSession session(record);
  pNet->SetSession(&session);
  if (record.nMode == MODE_NETWORK) {
    const std::string strHello = "hello " + SetupRecord::GetName(record.szSide0Name);
    pNet->SendGameData(std::vector<uint8_t>(strHello.begin(), strHello.end()));
    pNet->SendDrawState(16, record.nFirstShooter);
  }
  const DWORD dwStart = GetTickCount();
  while (!session.m_bQuit && GetTickCount() - dwStart < PROBE_LIFETIME_MS) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    pNet->Update(0.01f);
    Sleep(5);
  }
  ApplicationError::Instance()->SetCode(PROBE_EXIT_CODE);
  pNet->SendExitCode();
  pNet->DestroyReceiverWindow();
  return static_cast<int>(PROBE_EXIT_CODE);
}
