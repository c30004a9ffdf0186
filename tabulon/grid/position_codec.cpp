/*
 * Turns a grid game into its position text and back. A read goes through three stages: the board
 * field becomes a list of cell and letter pairs, that list and the other fields are tried on a
 * scratch game, and only then are the rules' fields, the counter and the tokens of the real game
 * changed. A refusal in the first two stages leaves its reason in m_strError. Placing the tokens
 * has no way to refuse and relies on the cells and letters having been checked, so it must stay
 * last.
 */
#include "tabulon/grid/position_codec.h"

// Sections: writers (WriteAll, WriteRanks, WriteCellLists); ReadAll and the scratch test of
// a read position (IsAccepted); the board readers (ReadRanks, ReadCellLists); placing the
// read pieces with reused tokens (PlaceTokens, AcquireToken).

#include "tabulon/grid/text_fields.h"

namespace {

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Without the dash an empty last field would vanish, because SplitFields makes no field of nothing
// after the last blank.
std::string OrDash(std::string text) { return text.empty() ? "-" : text; }

}  // namespace

std::string PositionCodec::WriteAll(const GridGame& grid) {
  const GameRules& rules = grid.GetRules();
  std::string strBoard = grid.GetFormat() == FORMAT_RANKS ? WriteRanks(grid) : WriteCellLists(grid);
  const int nCounter = rules.GetCounter();
  return OrDash(strBoard) + ' ' + (nCounter < 0 ? "-" : std::to_string(nCounter)) + ' ' +
         OrDash(rules.GetRulesField(1)) + ' ' + OrDash(rules.GetRulesField(2));
}

std::string PositionCodec::WriteRanks(const GridGame& grid) {
  const GameBoard& board = grid.GetBoard();
  const int n = board.GetSize();
  std::string text;
  for (int y = n - 1; y >= 0; --y) {
    int nRun = 0;
    for (int x = 0; x < n; ++x) {
      const Token* pToken = board.TokenAt(ToCell(y * n + x));
      if (!pToken) {
        ++nRun;
        continue;
      }
      // A run is written when a piece or the row's end stops it: a lone p in the third of eight
      // cells gives 2p5.
      if (nRun > 0) text += std::to_string(nRun);
      nRun = 0;
      text += pToken->GetLetter();
    }
    if (nRun > 0) text += std::to_string(nRun);
    if (y > 0) text += '/';
  }
  return text;
}

std::string PositionCodec::WriteCellLists(const GridGame& grid) {
  std::string arrLists[2];  // white, black
  // Pieces are listed in token order, not by cell, and a read rebuilds the tokens in text order,
  // so writing again gives the same text.
  for (const auto& pToken : grid.GetTokens()) {
    const Cell nCell = pToken->GetCellIndex();
    if (nCell < 0) continue;
    std::string& list = arrLists[pToken->GetColour() == COLOUR_WHITE ? 0 : 1];
    if (!list.empty()) list += ',';
    if (pToken->GetUpperLetter() != ToUpper(grid.GetNotationLetter())) list += pToken->GetLetter();
    list += std::to_string(nCell + 1);
  }
  return "W" + arrLists[0] + ":B" + arrLists[1];
}

bool PositionCodec::Refuse(const char* pszWhy) const {
  m_strError = pszWhy;
  return false;
}

bool PositionCodec::ReadAll(const std::string& strText) {
  for (char c : strText) {
    // Where char is signed such a byte is negative, so without the cast the test would never be
    // true.
    if (static_cast<unsigned char>(c) > 0x7F) return Refuse("a byte above 0x7F");
  }
  const std::vector<std::string_view> fields = SplitFields(strText);
  Placements placements;
  // An empty text has no fields, so it asks for an empty board with the present counter and rules'
  // fields.
  if (!fields.empty()) {
    const bool bRead = m_grid.GetFormat() == FORMAT_RANKS ? ReadRanks(fields[0], placements)
                                                          : ReadCellLists(fields[0], placements);
    if (!bRead) return false;
  }
  GameRules& rules = m_grid.GetRules();
  int nCounter = rules.GetCounter();
  if (fields.size() >= 2) {
    nCounter = 0;
    // A leading '-' leaves the 0 set above, while a text without a second field keeps the present
    // counter.
    if (!fields[1].empty() && fields[1][0] != '-' && !ReadNumber(fields[1], nCounter)) {
      return Refuse("the counter is not a number");
    }
  }
  // ReadRulesFields can set field 1 and then fail on field 2, so the texts go through the scratch
  // rules first; the game's own rules see them only after the whole position has passed.
  if (!IsAccepted(fields, nCounter, placements) || !ReadRulesFields(rules, fields)) return false;
  rules.SetCounter(nCounter);
  PlaceTokens(placements);
  return true;
}

// The whole position on a scratch game with its own tokens, so that the rules can test it
// with their usual walks without the game's tokens, ids or fields changing.
bool PositionCodec::IsAccepted(const std::vector<std::string_view>& fields, int nCounter,
                               const Placements& placements) const {
  // The clone carries the present rules' values, so fields left out of the text are judged as they
  // will stand after the load.
  GridGame scratch(m_grid.GetSetup(), m_grid.GetRules().Clone());
  scratch.SetHost(m_grid.GetHost());
  GameRules& rules = scratch.GetRules();
  if (!ReadRulesFields(rules, fields)) return Refuse("field 3 or 4 holds no value of this game");
  rules.SetCounter(nCounter);
  for (const auto& [nCell, cLetter] : placements) {
    std::unique_ptr<Token> pToken = Token::Create(cLetter);
    if (!pToken) return Refuse("a letter that is no piece");
    scratch.GetBoard().CellAtIndex(nCell).SetToken(pToken.get());
    scratch.GetTokens().push_back(std::move(pToken));
  }
  return rules.AcceptsPosition(scratch, m_strError);
}

bool PositionCodec::ReadRulesFields(GameRules& rules, const std::vector<std::string_view>& fields) {
  if (fields.size() >= 3 && !rules.SetRulesField(1, std::string(fields[2]))) return false;
  return fields.size() < 4 || rules.SetRulesField(2, std::string(fields[3]));
}

// Exactly n rows of exactly n cells, each a piece letter of the game or a run of 1 to 9
// empty cells.
bool PositionCodec::ReadRanks(std::string_view field, Placements& placements) const {
  const int n = m_grid.GetBoard().GetSize();
  int x = 0, y = n - 1;
  for (char c : field) {
    if (c == '/') {
      if (x != n || y == 0) return Refuse("a row without its cells or a row too many");
      x = 0;
      --y;
    } else if (c >= '1' && c <= '9') {
      x += c - '0';
      // A run may end exactly at n, while a letter needs a free cell at x, hence the two different
      // limits: for n = 8, 4p3 takes x to 4, 5 and 8.
      if (x > n) return Refuse("a row of too many cells");
    } else {
      if (!m_grid.IsGameLetter(c)) return Refuse("a letter that is no piece of this game");
      if (x >= n) return Refuse("a row of too many cells");
      placements.emplace_back(ToCell(y * n + x), c);
      ++x;
    }
  }
  return y == 0 && x == n ? true : Refuse("too few rows or cells");
}

// "W" and the white pieces, ":", "B" and the black ones (either case).
bool PositionCodec::ReadCellLists(std::string_view field, Placements& placements) const {
  const size_t nColon = field.find(':');
  if (nColon == std::string_view::npos) return Refuse("the board has no ':'");
  const std::string_view white = field.substr(0, nColon), black = field.substr(nColon + 1);
  // Both parts are proved non-empty here, since ReadCellList looks at part[0] untested.
  if (white.empty() || ToUpper(white[0]) != 'W' || black.empty() || ToUpper(black[0]) != 'B') {
    return Refuse("the board is not \"W\" cells \":B\" cells");
  }
  return ReadCellList(white, placements) && ReadCellList(black, placements);
}

bool PositionCodec::ReadCellList(std::string_view part, Placements& placements) const {
  const bool bWhite = ToUpper(part[0]) == 'W';
  const int nCells = m_grid.GetBoard().CellCount();
  for (std::string_view item : SplitFields(part.substr(1), ',')) {
    if (item.empty()) continue;
    const bool bLettered = item[0] > '9';
    const char cLetter = bLettered ? item[0] : m_grid.GetNotationLetter();
    if (!m_grid.IsGameLetter(cLetter)) return Refuse("a letter that is no piece of this game");
    int nNumber = 0;
    if (!ReadNumber(bLettered ? item.substr(1) : item, nNumber) || nNumber < 1 ||
        nNumber > nCells) {
      return Refuse("a cell number off the board");
    }
    // Both colours share the list, so W5:B5 is refused as well as W5,5.
    for (const auto& placed : placements) {
      if (placed.first == nNumber - 1) return Refuse("a cell named twice");
    }
    // Case stands for colour from here on, so the side decides it whatever the text used: Wh5
    // becomes H on index 4.
    placements.emplace_back(ToCell(nNumber - 1), bWhite ? ToUpper(cLetter) : ToLower(cLetter));
  }
  return true;
}

void PositionCodec::PlaceTokens(const Placements& placements) {
  GameBoard& board = m_grid.GetBoard();
  board.ClearTokens();
  m_arrPool = std::move(m_grid.GetTokens());
  m_grid.GetTokens().clear();
  for (auto& pToken : m_arrPool) pToken->TakeOff();
  for (const auto& [nCell, cLetter] : placements) {
    if (Token* pToken = AcquireToken(cLetter)) board.CellAtIndex(nCell).SetToken(pToken);
  }
  // Tokens that no piece asked for are destroyed here, after the board was cleared of them.
  m_arrPool.clear();
}

Token* PositionCodec::AcquireToken(char cLetter) {
  TokenList& tokens = m_grid.GetTokens();
  // Taken tokens leave an empty slot behind: the pool keeps its order without shifting.
  for (auto& pPooled : m_arrPool) {
    // The letter's case must match too, so a token keeps its colour. With P, p, P in the pool, two
    // requests for P take the first and the third.
    if (!pPooled || pPooled->GetLetter() != cLetter) continue;
    tokens.push_back(std::move(pPooled));
    return tokens.back().get();
  }
  std::unique_ptr<Token> pToken = Token::Create(cLetter);
  if (!pToken) return nullptr;
  tokens.push_back(std::move(pToken));
  return tokens.back().get();
}
