/*
 * Turns the command line into LobbyOptions and derives the setup records of the other clients.
 * ParseLobbyOptions makes one pass over the arguments, trying each as a flag, then as a number
 * option, an ad cell list or a text option. Values that depend on several options are settled
 * after that pass, and CheckOptions then judges the combination. OpponentRecord and WatcherRecord
 * work on copies of the finished record, so they carry its seeds along.
 */
#include "tools/lobby/lobby_options.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "engine/netplay/netplay_ids.h"

namespace {

// Base 0 lets the prefix choose the radix: "0x10" is 16 and "010" is 8. nValue is written only on
// success.
bool ParseNumber(const std::string& strText, uint32_t& nValue) {
  if (strText.empty()) return false;
  char* pEnd = nullptr;
  const unsigned long long n = std::strtoull(strText.c_str(), &pEnd, 0);
  // A character left over, as in "12x", fails the first test. Numbers too big for strtoull come
  // back as its maximum, so the range test refuses them too.
  if (*pEnd != 0 || n > 0xFFFFFFFFull) return false;
  nValue = static_cast<uint32_t>(n);
  return true;
}

// "7:2:1,8:2:0" appends two cells. Cells read before a bad one stay in vecCells, which does no
// harm because the caller then discards the whole options object.
bool ParseAdCells(const std::string& strText, std::vector<AdCellInfo>& vecCells) {
  std::stringstream stream(strText);
  std::string strCell;
  while (std::getline(stream, strCell, ',')) {
    uint32_t arrParts[3];
    std::stringstream cell(strCell);
    std::string strPart;
    for (uint32_t& nPart : arrParts)
      if (!std::getline(cell, strPart, ':') || !ParseNumber(strPart, nPart)) return false;
    vecCells.push_back(
        {arrParts[0], static_cast<uint16_t>(arrParts[1]), static_cast<uint16_t>(arrParts[2])});
  }
  return true;
}

using NumberSetter = std::function<void(LobbyOptions&, uint32_t)>;

// The map is built on the first call and returned by reference, so an iterator from one call can
// be compared with end() from another.
const std::map<std::string, NumberSetter>& NumberOptions() {
  static const std::map<std::string, NumberSetter> mapOptions = {
      {"--game", [](LobbyOptions& o, uint32_t n) { o.record.nGameKind = n; }},
      {"--mode", [](LobbyOptions& o, uint32_t n) { o.record.nMode = n; }},
      {"--rating0", [](LobbyOptions& o, uint32_t n) { o.record.nSide0Rating = n; }},
      {"--rating1", [](LobbyOptions& o, uint32_t n) { o.record.nSide1Rating = n; }},
      {"--first", [](LobbyOptions& o, uint32_t n) { o.record.nFirstShooter = n & 1; }},
      {"--room", [](LobbyOptions& o, uint32_t n) { o.record.nRoomType = uint8_t(n); }},
      {"--stake", [](LobbyOptions& o, uint32_t n) { o.record.nStake = uint16_t(n); }},
      {"--seconds", [](LobbyOptions& o, uint32_t n) { o.record.nSecondsPerGame = uint16_t(n); }},
      {"--double", [](LobbyOptions& o, uint32_t n) { o.record.nDoubleState = n; }},
      {"--tournament-level", [](LobbyOptions& o, uint32_t n) { o.record.nTournamentLevel = n; }},
      {"--tournament-levels", [](LobbyOptions& o, uint32_t n) { o.record.nTournamentLevels = n; }},
      {"--game-id", [](LobbyOptions& o, uint32_t n) { o.record.nGameId = n; }},
      {"--deadline-ms", [](LobbyOptions& o, uint32_t n) { o.nDeadlineMs = n; }},
      {"--next-game-seed", [](LobbyOptions& o, uint32_t n) { o.nNextGameSeed = n; }},
  };
  return mapOptions;
}

// Options with a text value; result false for an unknown option.
bool SetTextOption(LobbyOptions& o, const std::string& strName, const std::string& strValue,
                   std::string& strWatcher) {
  // --client appends, so the order on the command line sets the order of the clients; a repeated
  // option of the other kinds replaces the earlier value.
  if (strName == "--client")
    o.vecClients.push_back(strValue);
  else if (strName == "--key")
    o.strKey = strValue;
  else if (strName == "--script")
    o.strScript = strValue;
  else if (strName == "--log")
    o.strLog = strValue;
  else if (strName == "--name0")
    SetupRecord::SetName(o.record.szSide0Name, strValue);
  else if (strName == "--name1")
    SetupRecord::SetName(o.record.szSide1Name, strValue);
  else if (strName == "--watcher-name")
    strWatcher = strValue;
  else
    return false;
  return true;
}

// False means only that the name is not a flag; the caller then reads it as an option with a
// value.
bool SetFlag(LobbyOptions& o, const std::string& strName) {
  if (strName == "--relay")
    o.bRelay = true;
  else if (strName == "--watcher")
    o.bWatcher = true;
  else if (strName == "--no-key")
    o.bNoKey = true;
  else if (strName == "--no-window")
    o.bNoWindow = true;
  else if (strName == "--no-mapping")
    o.bNoMapping = true;
  else
    return false;
  return true;
}

// Success is read from strError, so it must be empty on entry. --relay with a single client
// passes.
bool CheckOptions(const LobbyOptions& o, std::string& strError) {
  if (o.vecClients.empty())
    strError = "no --client given";
  else if (o.bRelay && o.vecClients.size() > 2)
    strError = "--relay takes one or two clients";
  else if (!o.bRelay && o.vecClients.size() > 1)
    strError = "two clients need --relay";
  else if (o.strKey.size() > MAX_SESSION_KEY_BYTES - 8)
    strError = "--key is too long";
  return strError.empty();
}

}  // namespace

std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& vecArgs,
                                              std::string& strError) {
  LobbyOptions options;
  // Defaults go in before the loop so that any option can replace them.
  SetupRecord::SetName(options.record.szSide0Name, "Ada");
  SetupRecord::SetName(options.record.szSide1Name, "Brahe");
  options.record.nGameId = 20261217;
  std::string strWatcher = "Cleo";
  for (size_t i = 0; i < vecArgs.size(); ++i) {
    const std::string& strName = vecArgs[i];
    if (SetFlag(options, strName)) continue;
    // A last argument that is no flag has no value to take, whether its name is known or not.
    if (i + 1 >= vecArgs.size()) {
      strError = "option " + strName + " needs a value or is unknown";
      return std::nullopt;
    }
    const std::string& strValue = vecArgs[++i];
    auto it = NumberOptions().find(strName);
    uint32_t nValue = 0;
    if (it != NumberOptions().end() && ParseNumber(strValue, nValue)) {
      it->second(options, nValue);
    } else if (strName == "--ad-cells" && ParseAdCells(strValue, options.vecAdCells)) {
      options.bAdCells = true;
    } else if (it != NumberOptions().end() || strName == "--ad-cells" ||
               !SetTextOption(options, strName, strValue, strWatcher)) {
      strError = "bad option " + strName + " " + strValue;
      return std::nullopt;
    }
  }
  // Done after the loop, so --relay wins over --mode wherever either stands.
  if (options.bRelay) options.record.nMode = MODE_NETWORK;
  SetupRecord::SetName(options.record.szWatcherName, strWatcher);
  // The seeds come from the game id, so they must wait until --game-id has been read.
  FillSeeds(options.record);
  if (!CheckOptions(options, strError)) return std::nullopt;
  return options;
}

void FillSeeds(SetupRecord& record) {
  // Any fixed derivation will do: both clients receive the same list.
  uint32_t nState = record.nGameId;
  for (uint32_t& nSeed : record.arrSeeds) {
    // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence the same on each run. The
    // state advances before it is stored: game id 1 gives 1664525 + 1013904223 = 1015568748 as the
    // first seed.
    nState = nState * 1664525u + 1013904223u;
    nSeed = nState;
  }
}

SetupRecord OpponentRecord(const SetupRecord& record) {
  SetupRecord other = record;
  std::swap(other.szSide0Name, other.szSide1Name);
  std::swap(other.nSide0Rating, other.nSide1Rating);
  // The first mover is counted from the record's own side, so swapping the sides must flip it: 0
  // becomes 1, and any other value becomes 0.
  other.nFirstShooter = record.nFirstShooter ? 0 : 1;
  return other;
}

// The sides are not swapped, so the watcher sees the game from the first client's seat.
SetupRecord WatcherRecord(const SetupRecord& record, const std::string& strWatcher) {
  SetupRecord watcher = record;
  watcher.nMode = MODE_WATCHING;
  SetupRecord::SetName(watcher.szWatcherName, strWatcher);
  return watcher;
}

// The text ends with its own newline because main prints it last and adds none. Keep it in step
// with the option names above by hand; nothing ties them together.
std::string LobbyUsage() {
  return "usage: lobby --client PROGRAM [--client PROGRAM --relay] [--watcher] [options]\n"
         "  --game N --mode 0|1|2 --first 0|1 --name0 S --name1 S --watcher-name S\n"
         "  --rating0 N --rating1 N --room N --stake N --seconds N --double N\n"
         "  --tournament-level N --tournament-levels N --game-id N\n"
         "  --key S --no-key --no-window --no-mapping\n"
         "  --script FILE --log FILE --deadline-ms N --next-game-seed N\n"
         "  --ad-cells ID:GROUP:KIND[,...]\n";
}
