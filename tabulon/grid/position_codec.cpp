#include "tabulon/grid/position_codec.h"

#include "tabulon/grid/text_fields.h"

namespace {

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
      const Token* pToken = board.TokenAt(y * n + x);
      if (!pToken) {
        ++nRun;
        continue;
      }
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
  for (const auto& pToken : grid.GetTokens()) {
    const int nCell = pToken->GetCellIndex();
    if (nCell < 0) continue;
    std::string& list = arrLists[pToken->GetColour() == COLOUR_WHITE ? 0 : 1];
    if (!list.empty()) list += ',';
    if (pToken->GetUpperLetter() != ToUpper(grid.GetNotationLetter())) list += pToken->GetLetter();
    list += std::to_string(nCell + 1);
  }
  return "W" + arrLists[0] + ":B" + arrLists[1];
}

bool PositionCodec::ReadAll(const std::string& strText) {
  const std::vector<std::string_view> fields = SplitFields(strText);
  Placements placements;
  if (!fields.empty()) {
    const bool bRead = m_grid.GetFormat() == FORMAT_RANKS ? ReadRanks(fields[0], placements)
                                                          : ReadCellLists(fields[0], placements);
    if (!bRead) return false;
  }
  GameRules& rules = m_grid.GetRules();
  int nCounter = rules.GetCounter();
  if (fields.size() >= 2) {
    nCounter = 0;
    if (!fields[1].empty() && fields[1][0] != '-' && !ReadNumber(fields[1], nCounter)) return false;
  }
  if (!ReadRulesFields(fields)) return false;
  rules.SetCounter(nCounter);
  PlaceTokens(placements);
  return true;
}

// Field 2 is checked after field 1 was set: on its refusal field 1 gets its old text back.
bool PositionCodec::ReadRulesFields(const std::vector<std::string_view>& fields) {
  GameRules& rules = m_grid.GetRules();
  const std::string strOld = rules.GetRulesField(1);
  if (fields.size() >= 3 && !rules.SetRulesField(1, std::string(fields[2]))) return false;
  if (fields.size() >= 4 && !rules.SetRulesField(2, std::string(fields[3]))) {
    rules.SetRulesField(1, OrDash(strOld));
    return false;
  }
  return true;
}

bool PositionCodec::ReadRanks(std::string_view field, Placements& placements) const {
  const GameBoard& board = m_grid.GetBoard();
  const int n = board.GetSize();
  int x = 0, y = n - 1;
  for (char c : field) {
    if (c == '/') {
      x = 0;
      y = y < 0 ? y : y - 1;  // stays off the board once below it
    } else if (c >= '0' && c <= '9') {
      x = x > n ? x : x + (c - '0');
    } else {
      if (board.IsInside(x, y)) placements.emplace_back(y * n + x, c);
      x = x > n ? x : x + 1;
    }
  }
  return true;
}

bool PositionCodec::ReadCellLists(std::string_view field, Placements& placements) const {
  const size_t nColon = field.find(':');
  if (nColon == std::string_view::npos) return false;
  return ReadCellList(field.substr(0, nColon), placements) && ReadCellList(field.substr(nColon + 1), placements);
}

bool PositionCodec::ReadCellList(std::string_view part, Placements& placements) const {
  if (part.size() < 2) return true;
  const bool bWhite = part[0] == 'W' || part[0] == 'w';
  const int nCells = m_grid.GetBoard().CellCount();
  for (std::string_view item : SplitFields(part.substr(1), ',')) {
    if (item.empty()) continue;
    const bool bLettered = item[0] > '9';
    const char cLetter = bLettered ? item[0] : m_grid.GetNotationLetter();
    int nNumber = 0;
    if (!ReadNumber(bLettered ? item.substr(1) : item, nNumber)) return false;
    if (nNumber < 1 || nNumber > nCells) continue;
    for (const auto& placed : placements) {
      if (placed.first == nNumber - 1) return false;  // a cell named twice
    }
    placements.emplace_back(nNumber - 1, bWhite ? ToUpper(cLetter) : ToLower(cLetter));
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
  m_arrPool.clear();
}

Token* PositionCodec::AcquireToken(char cLetter) {
  TokenList& tokens = m_grid.GetTokens();
  // Taken tokens leave an empty slot behind: the pool keeps its order without shifting.
  for (auto& pPooled : m_arrPool) {
    if (!pPooled || pPooled->GetLetter() != cLetter) continue;
    tokens.push_back(std::move(pPooled));
    return tokens.back().get();
  }
  std::unique_ptr<Token> pToken = Token::Create(cLetter);
  if (!pToken) return nullptr;
  tokens.push_back(std::move(pToken));
  return tokens.back().get();
}
