// What the substitute lobby does with a command from one of its clients: in a relayed
// network game it forwards game records, chat and offer states unchanged (the seat coding
// stays intact, so the receiver decodes the sender's own offer 16 as 17), turns the first
// result of a game into the game-over notice for every client of it and answers next-game
// requests.
//
// Clients: 0 and 1 are the players, 2 the watcher.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/netplay/lobby_bodies.h"

inline constexpr int CLIENT_WATCHER = 2;
inline constexpr int MAX_CLIENTS = 3;

struct Outgoing {
  int nClient = 0;
  uint32_t nId = 0;
  Bytes vecBody;
};

class RelayRules {
 public:
  // bRelay: two players; bWatcher: a watcher; nNextGameSeed: a next game follows when
  // every player asks for it.
  RelayRules(bool bRelay, bool bWatcher, std::optional<uint32_t> nNextGameSeed);
  std::vector<Outgoing> OnReceived(int nFrom, uint32_t nId, ByteSpan body);

 private:
  std::vector<int> Others(int nFrom) const;
  std::vector<int> Players() const;
  std::vector<Outgoing> OnGameResult(int nFrom, const Bytes& vecBody);
  std::vector<Outgoing> OnNextGameAnswer(int nFrom, ByteSpan body);

  bool m_bRelay;
  bool m_bWatcher;
  std::optional<uint32_t> m_nNextGameSeed;
  int m_arrAnswers[2] = {-1, -1};  // -1 none yet, else the player's answer
  bool m_bResultSent = false;      // this game's notice went out
};
