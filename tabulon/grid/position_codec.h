#pragma once

// The position string of a grid game: four fields separated by one blank: the board
// (format 1: rows from the top, letters and digit runs, "/" between rows; format 2:
// "W" cells ":B" cells, each cell number preceded by its letter unless it is the game's
// notation letter), the rules' counter, and the rules' fields 1 and 2 ("-" when empty).
// E.g. "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -", "W28,37:B29,36 0 - -".
//
// The text comes from the other client: it is read whole and tried on a scratch copy of
// the game, whose rules say whether it is a position of their game, before it touches the
// game itself; a refused position changes nothing. Tokens are reused across loads so that
// their ids (and the view's items) survive.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tabulon/grid/grid_game.h"

class PositionCodec {
 public:
  explicit PositionCodec(GridGame& grid) : m_grid(grid) {}

  static std::string WriteAll(const GridGame& grid);
  bool ReadAll(const std::string& strText);
  // Why the last read was refused.
  const std::string& GetError() const { return m_strError; }

 private:
  using Placements = std::vector<std::pair<Cell, char>>;

  static std::string WriteRanks(const GridGame& grid);
  static std::string WriteCellLists(const GridGame& grid);
  bool ReadRanks(std::string_view field, Placements& placements) const;
  bool ReadCellLists(std::string_view field, Placements& placements) const;
  bool ReadCellList(std::string_view part, Placements& placements) const;
  static bool ReadRulesFields(GameRules& rules, const std::vector<std::string_view>& fields);
  bool IsAccepted(const std::vector<std::string_view>& fields, int nCounter,
                  const Placements& placements) const;
  void PlaceTokens(const Placements& placements);
  Token* AcquireToken(char cLetter);
  bool Refuse(const char* pszWhy) const;

  GridGame& m_grid;
  TokenList m_arrPool;
  mutable std::string m_strError;
};
