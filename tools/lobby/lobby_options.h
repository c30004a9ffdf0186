// The substitute lobby's command line and the setup records it builds from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/adblock/ad_cell_list.h"
#include "engine/setup/setup_record.h"

struct LobbyOptions {
  std::vector<std::string> vecClients;  // one program, or two playing each other
  bool bRelay = false;                  // two clients of one network game
  bool bWatcher = false;                // one more client of the first program, watching
  std::string strKey = "ludo";          // session key; each client adds its own suffix
  bool bNoKey = false;                  // start the client without an argument
  bool bNoWindow = false;               // no lobby window
  bool bNoMapping = false;              // no setup memory
  std::string strScript;                // scripted peer
  std::string strLog;                   // JSON lines; standard output when empty
  uint32_t nDeadlineMs = 60000;
  std::vector<AdCellInfo> vecAdCells;
  bool bAdCells = false;
  std::optional<uint32_t> nNextGameSeed;
  SetupRecord record;  // the first client's view
};

// Result: the options, or nothing with strError set.
std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& vecArgs,
                                              std::string& strError);
std::string LobbyUsage();

// The other player's view of the same game: names and ratings swapped, the opposite first
// mover, the same game id and seeds.
SetupRecord OpponentRecord(const SetupRecord& record);
// A watcher's view: the first player's record in mode 2 under the watcher's name.
SetupRecord WatcherRecord(const SetupRecord& record, const std::string& strWatcher);
// The 24 shared seeds both clients use, derived from the game id.
void FillSeeds(SetupRecord& record);
