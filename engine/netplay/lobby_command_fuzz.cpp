// Received lobby commands come from another process: any id, any body. The first byte
// picks the id, the second the first-mover byte, the rest is the body; every decoder and
// the dispatcher must cope. Whatever reaches the session must survive the way back: the
// session's call, put into a body again with the encoders the other side uses, dispatches
// to the same call.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/netplay/lobby_dispatch.h"
#include "engine/netplay/seat_coding.h"

namespace {

// Keeps each call as text and as the command that should make it again.
class RecordingSession : public LobbySession {
 public:
  explicit RecordingSession(uint8_t nFirstShooter) : m_nFirstShooter(nFirstShooter) {}
  bool IsViewBusy() const override { return false; }
  uint8_t GetFirstShooter() const override { return m_nFirstShooter; }
  std::string GetPlayerName() const override { return {}; }
  void Pause(uint32_t n) override { Word("pause", NETID_LOBBY_STATE, n, n); }
  void Resume() override { Word("resume", NETID_LOBBY_STATE, 0, LOBBY_STATE_RESTORED); }
  void QuitSession() override { Word("quit", NETID_LOBBY_STATE, 0, LOBBY_STATE_SESSION_END); }
  void OnNextGame(uint32_t n) override { Word("next", NETID_NEXT_GAME, n, n); }
  void OnNewGame(const NewGameCommand& c) override {
    // The writer keeps the name field's NUL: a sixteen-letter name goes out with fifteen.
    std::string str = "new " + c.strOpponentName.substr(0, NEW_GAME_NAME_SIZE - 1) + "|" +
                      std::to_string(c.nOpponentRating) + " " + std::to_string(c.nFirstShooter) +
                      " " + std::to_string(c.nTournamentLevel) + " " + std::to_string(c.nGameId);
    for (uint32_t n : c.arrSeeds) str += " " + std::to_string(n);
    Record(str, NETID_NEW_GAME, EncodeNewGame(c));
  }
  void OnTournamentFinished(const std::string& s) override {
    Record("tournament " + s, NETID_TOURNAMENT_END, Bytes(s.begin(), s.end()));
  }
  void OnMoveRecord(const std::vector<uint8_t>& v) override {
    Record("move " + std::string(v.begin(), v.end()), NETID_GAME_DATA, v);
  }
  // The line is "name: text"; any split at ": " makes the same line again.
  void OnChatLine(const std::string& s) override {
    const size_t nColon = s.find(": ");
    if (nColon == std::string::npos) std::abort();
    Record("chat " + s, NETID_CHAT, EncodeChat(s.substr(0, nColon), s.substr(nColon + 2), 0));
  }
  void GameOver(uint32_t nWinner, uint32_t nReason, bool bNet, uint32_t nOffer, uint32_t nStake,
                uint32_t nDouble) override {
    if (!bNet) std::abort();
    const GameResultBody body{Seat(nWinner), nReason, nOffer, nStake, nDouble};
    Record("over " + std::to_string(nWinner) + " " + std::to_string(nReason) + " " +
               std::to_string(nOffer) + " " + std::to_string(nStake) + " " +
               std::to_string(nDouble),
           NETID_GAME_RESULT, EncodeGameResultNotice(body));
  }
  void OnDoubleState(uint32_t n) override { Word("double", NETID_DOUBLE_STATE, n, Seat(n)); }
  void OnDrawState(uint32_t n) override { Word("draw", NETID_DRAW_STATE, n, Seat(n)); }

  int m_nCalls = 0;
  bool m_bSendable = true;
  std::string m_strCall;
  ReceivedCommand m_Again;

 private:
  // Sides and offer states only are defined; of the values a garbled word decodes to, one
  // (0x7FFFFFFF under a first mover of 1) would go out as "none" and cannot come back.
  uint32_t Seat(uint32_t n) {
    const uint32_t nSent = EncodeSeat(n, m_nFirstShooter);
    if (nSent == SEAT_NONE && n != SEAT_NONE) m_bSendable = false;
    return nSent;
  }
  void Word(const char* szName, uint32_t nId, uint32_t nShown, uint32_t nSent) {
    Record(std::string(szName) + " " + std::to_string(nShown), nId, EncodeU32Body(nSent));
  }
  void Record(const std::string& strCall, uint32_t nId, Bytes body) {
    ++m_nCalls;
    m_strCall = strCall;
    m_Again = ReceivedCommand{nId, std::move(body)};
  }
  uint8_t m_nFirstShooter;
};

const uint32_t IDS[] = {0, 2, 3, 4, 5, 6, 134, 136, 138, 142, 143, 255};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 2) return 0;
  const ReceivedCommand command{IDS[pData[0] % (sizeof(IDS) / sizeof(IDS[0]))],
                                std::vector<uint8_t>(pData + 2, pData + nSize)};
  const uint8_t nFirstShooter = pData[1] & 1;
  RecordingSession session(nFirstShooter);
  int32_t nLinkState = LINK_UP;
  DispatchLobbyCommand(command, session, nLinkState);
  if (session.m_nCalls > 1) std::abort();
  if (session.m_nCalls == 0 || !session.m_bSendable) return 0;

  RecordingSession again(nFirstShooter);
  int32_t nLinkAgain = LINK_UP;
  DispatchLobbyCommand(session.m_Again, again, nLinkAgain);
  if (again.m_nCalls != 1 || again.m_strCall != session.m_strCall || nLinkAgain != nLinkState)
    std::abort();
  return 0;
}
