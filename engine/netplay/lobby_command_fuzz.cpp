// Received lobby commands come from another process: any id, any body. The first byte
// picks the id, the rest is the body; every decoder and the dispatcher must cope.
#include <cstddef>
#include <cstdint>

#include "engine/netplay/lobby_dispatch.h"

namespace {

class NullSession : public LobbySession {
 public:
  bool IsViewBusy() const override { return false; }
  uint8_t GetFirstShooter() const override { return 1; }
  std::string GetPlayerName() const override { return {}; }
  void Pause(uint32_t) override {}
  void Resume() override {}
  void QuitSession() override {}
  void OnNextGame(uint32_t) override {}
  void OnNewGame(const NewGameCommand&) override {}
  void OnTournamentFinished(const std::string& s) override { m_nSeen += s.size(); }
  void OnMoveRecord(const std::vector<uint8_t>& v) override { m_nSeen += v.size(); }
  void OnChatLine(const std::string& s) override { m_nSeen += s.size(); }
  void GameOver(uint32_t, uint32_t, bool, uint32_t, uint32_t, uint32_t) override {}
  void OnDoubleState(uint32_t) override {}
  void OnDrawState(uint32_t) override {}
  size_t m_nSeen = 0;
};

const uint32_t IDS[] = {0, 2, 3, 4, 5, 6, 134, 136, 138, 142, 143, 255};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize == 0) return 0;
  ReceivedCommand command{IDS[pData[0] % (sizeof(IDS) / sizeof(IDS[0]))],
                          std::vector<uint8_t>(pData + 1, pData + nSize)};
  NullSession session;
  int32_t nLinkState = LINK_UP;
  DispatchLobbyCommand(command, session, nLinkState);
  return 0;
}
