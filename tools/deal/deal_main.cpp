// solvane_deal KIND (--game-id N | --seeds N,N,...) [--moves FILE|-]
// Prints the deal of a solitaire; with moves, replays them and prints the table, the
// score, whether it is solved and the solving bonus. A refused move stops the replay with
// exit code 1 after printing where it stopped.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/deal/deal_table.h"

namespace {

int Usage(const std::string& strError) {
  std::cerr
      << "solvane_deal: " << strError << "\n"
      << "usage: solvane_deal KIND (--game-id N | --seeds N,N,... (24)) [--moves FILE|-]\n"
      << "  KIND: freecell klondike spider triplepeaks fourteen geteleven, or 17 18 19 23 25 26\n";
  return 2;
}

bool ParseNumber(const std::string& strText, uint32_t& nValue) {
  if (strText.empty() || strText.size() > 10 ||
      strText.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long n = std::stoull(strText);
  nValue = static_cast<uint32_t>(n);
  return n <= 0xFFFFFFFFull;
}

bool ParseSeeds(const std::string& strList, DealSeeds& seeds) {
  std::stringstream stream(strList);
  std::string strItem;
  size_t nCount = 0;
  while (std::getline(stream, strItem, ','))
    if (nCount >= seeds.size() || !ParseNumber(strItem, seeds[nCount++])) return false;
  return nCount == seeds.size();
}

// Moves are separated by blanks or lines; "#" starts a comment to the end of its line.
int Replay(DealTable& table, std::istream& input) {
  std::string strLine;
  int nMove = 0;
  while (std::getline(input, strLine)) {
    std::stringstream stream(strLine.substr(0, strLine.find('#')));
    for (std::string strMove, strError; stream >> strMove;) {
      ++nMove;
      if (table.Play(strMove, strError)) continue;
      std::cout << table.ResultText() << "stopped at move " << nMove << " " << strMove << ": "
                << strError << "\n";
      return 1;
    }
  }
  std::cout << table.ResultText() << "moves " << nMove << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage("too few arguments");
  const std::optional<uint32_t> nKind = ParseSolitaireKind(argv[1]);
  if (!nKind) return Usage(std::string("not a solitaire: ") + argv[1]);
  DealSeeds seeds{};
  const std::string strWay = argv[2];
  uint32_t nGameId = 0;
  if (strWay == "--game-id" && ParseNumber(argv[3], nGameId))
    seeds = SeedsFromGameId(nGameId);
  else if (strWay != "--seeds" || !ParseSeeds(argv[3], seeds))
    return Usage("give --game-id N or --seeds with 24 numbers");
  const std::unique_ptr<DealTable> pTable = DealTable::Deal(*nKind, seeds);
  std::cout << "game " << *nKind << " " << pTable->GetGame().GetName() << "\nseeds";
  for (uint32_t nSeed : seeds) std::cout << " " << nSeed;
  std::cout << "\n" << TableText(pTable->GetGame());
  if (argc == 4) return 0;
  if (argc != 6 || std::string(argv[4]) != "--moves")
    return Usage("moves come as --moves FILE or --moves -");
  std::cout << "after the moves\n";
  if (std::string(argv[5]) == "-") return Replay(*pTable, std::cin);
  std::ifstream file(argv[5]);
  if (!file) return Usage(std::string("cannot read ") + argv[5]);
  return Replay(*pTable, file);
}
