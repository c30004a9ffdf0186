#include "tools/lobby/lobby_relay.h"

#include "engine/netplay/netplay_ids.h"

RelayRules::RelayRules(bool bRelay, bool bWatcher, std::optional<uint32_t> nNextGameSeed)
    : m_bRelay(bRelay), m_bWatcher(bWatcher), m_nNextGameSeed(nNextGameSeed) {}

std::vector<int> RelayRules::Players() const {
  return m_bRelay ? std::vector<int>{0, 1} : std::vector<int>{0};
}

std::vector<int> RelayRules::Others(int nFrom) const {
  std::vector<int> vecOthers;
  for (int nPlayer : Players())
    if (nPlayer != nFrom && m_bRelay) vecOthers.push_back(nPlayer);
  if (m_bWatcher && nFrom != CLIENT_WATCHER) vecOthers.push_back(CLIENT_WATCHER);
  return vecOthers;
}

std::vector<Outgoing> RelayRules::OnReceived(int nFrom, uint32_t nId, ByteSpan body) {
  std::vector<Outgoing> vecOut;
  const Bytes vecBody(body.begin(), body.end());
  switch (nId) {
    case NETID_GAME_DATA:
    case NETID_CHAT:
    case NETID_DOUBLE_STATE:
    case NETID_DRAW_STATE:
      // A watcher's chat goes to the players; a watcher sends nothing else.
      if (nFrom == CLIENT_WATCHER && nId != NETID_CHAT) break;
      for (int nTo : Others(nFrom)) vecOut.push_back({nTo, nId, vecBody});
      break;
    case NETID_GAME_RESULT:
      if (nFrom != CLIENT_WATCHER) vecOut = OnGameResult(nFrom, vecBody);
      break;
    case NETID_NEXT_GAME:
      if (nFrom != CLIENT_WATCHER) vecOut = OnNextGameAnswer(nFrom, body);
      break;
    default:
      break;
  }
  return vecOut;
}

// A relayed game's first result is the notice for every client, the reporter included:
// its game-over window waits for it. The winner keeps the reporter's seat bit, so each
// receiver decodes it into its own seats. Both players report an end they both see (a
// mate, a draw by the rules), so later reports of the same game are not passed on: a client
// handles at most two notices, its own report counting as one. Without a relay the
// lobby's script answers the one player; only the watcher hears of the result here.
std::vector<Outgoing> RelayRules::OnGameResult(int nFrom, const Bytes& vecBody) {
  std::vector<Outgoing> vecOut;
  if (!m_bRelay) {
    for (int nTo : Others(nFrom)) vecOut.push_back({nTo, NETID_GAME_RESULT, vecBody});
    return vecOut;
  }
  if (m_bResultSent) return vecOut;
  m_bResultSent = true;
  std::vector<int> vecTo = Players();
  if (m_bWatcher) vecTo.push_back(CLIENT_WATCHER);
  for (int nTo : vecTo) vecOut.push_back({nTo, NETID_GAME_RESULT, vecBody});
  return vecOut;
}

// No seed: every request is answered at once with 0. With a seed: once every player has
// asked, all of them (and the watcher) get it; a refusal cancels the next game for all.
std::vector<Outgoing> RelayRules::OnNextGameAnswer(int nFrom, ByteSpan body) {
  const std::optional<uint32_t> nAnswer = DecodeU32Body(body);
  if (!nAnswer) return {};
  if (!m_nNextGameSeed) return {{nFrom, NETID_NEXT_GAME, EncodeU32Body(0)}};
  m_arrAnswers[nFrom] = *nAnswer != 0 ? 1 : 0;
  bool bAllYes = true, bAnyNo = false;
  for (int nPlayer : Players()) {
    bAllYes = bAllYes && m_arrAnswers[nPlayer] == 1;
    bAnyNo = bAnyNo || m_arrAnswers[nPlayer] == 0;
  }
  if (!bAllYes && !bAnyNo) return {};
  std::vector<Outgoing> vecOut;
  std::vector<int> vecTo = Players();
  if (m_bWatcher) vecTo.push_back(CLIENT_WATCHER);
  for (int nTo : vecTo)
    vecOut.push_back({nTo, NETID_NEXT_GAME, EncodeU32Body(bAllYes ? *m_nNextGameSeed : 0)});
  m_arrAnswers[0] = m_arrAnswers[1] = -1;
  if (bAllYes) m_bResultSent = false;  // the next game ends with a notice of its own
  return vecOut;
}
