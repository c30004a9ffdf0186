/*
 * Turns a game state into one run of bracketed text and reads such text back. An array of key and
 * value strings, indexed by BgfField, sits between the two directions: Fill and the setters store
 * into it, Write prints it, and Parse looks up each key and stores the value at its index. Numbers
 * are held as text and converted only when GetInt asks. Parse changes just the fields it finds, so
 * a reused record keeps its other values.
 */
#include "tabulon/record/bgf_record.h"

#include <charconv>
#include <string_view>

#include "tabulon/board/board_game.h"

namespace {

constexpr const char* BGF_HEADER = "BGF1.0";
// The position in this list is the field number, so the order must follow BgfField; a new field
// needs its key at the same index.
constexpr const char* BGF_KEYS[NUM_BGF_FIELDS] = {
    "PlyCount",        "ActiveColor",   "WhiteScore",    "BlackScore", "WhiteTimeRemain",
    "BlackTimeRemain", "WhiteCaptured", "BlackCaptured", "FenSetup",   "Fen",
    "MoveText",        "TurnAction",    "GameResult"};

}  // namespace

BgfRecord::BgfRecord() : m_strHeader(BGF_HEADER) {
  for (int i = 0; i < NUM_BGF_FIELDS; ++i) m_arrFields[i].first = BGF_KEYS[i];
}

int BgfRecord::FindKey(const std::string& strKey) const {
  for (int i = 0; i < NUM_BGF_FIELDS; ++i) {
    if (m_arrFields[i].first == strKey) return i;
  }
  return -1;
}

void BgfRecord::SetInt(int nField, int32_t nValue) { SetString(nField, std::to_string(nValue)); }

void BgfRecord::SetString(int nField, const std::string& strValue) {
  if (nField >= 0 && nField < NUM_BGF_FIELDS) m_arrFields[nField].second = strValue;
}

bool BgfRecord::GetString(int nField, std::string& strValue) const {
  if (nField < 0 || nField >= NUM_BGF_FIELDS) return false;
  strValue = m_arrFields[nField].second;
  return true;
}

bool BgfRecord::GetInt(int nField, int32_t& nValue) const {
  nValue = 0;
  if (nField < 0 || nField >= NUM_BGF_FIELDS) return false;
  std::string_view text = m_arrFields[nField].second;
  // from_chars accepts a minus sign but no plus, so "+4" has to lose its sign first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t nRead = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), nRead);
  // The conversion stops at the first character it cannot use, so p must have reached the end:
  // "12x" is refused, and so is 2147483648, one more than int32_t holds.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  nValue = nRead;
  return true;
}

void BgfRecord::Fill(std::vector<uint8_t>& bytes, const PlayerInfo (&arrPlayers)[2],
                     const BoardGame& game, int nActiveSide, int nPlyCount,
                     const std::string& strResult) {
  const PlayerInfo& white = arrPlayers[WhiteSide(arrPlayers)];
  const PlayerInfo& black = arrPlayers[BlackSide(arrPlayers)];
  SetInt(BGF_PLY_COUNT, nPlyCount);
  // The record names the active side by its colour, not by its index in the array.
  SetInt(BGF_ACTIVE_COLOR, arrPlayers[nActiveSide == 0 ? 0 : 1].m_nColour);
  SetInt(BGF_WHITE_SCORE, white.m_nScore);
  SetInt(BGF_BLACK_SCORE, black.m_nScore);
  SetInt(BGF_WHITE_TIME_REMAIN, white.m_nTimeLeft);
  SetInt(BGF_BLACK_TIME_REMAIN, black.m_nTimeLeft);
  SetString(BGF_WHITE_CAPTURED, white.m_strCaptured);
  SetString(BGF_BLACK_CAPTURED, black.m_strCaptured);
  SetString(BGF_FEN, game.SavePosition());
  SetString(BGF_TURN_ACTION, game.GetTurnAction());
  SetString(BGF_GAME_RESULT, strResult);
  bytes = Write();
}

std::vector<uint8_t> BgfRecord::Write() const {
  std::string text = m_strHeader;
  for (const auto& [strKey, strValue] : m_arrFields) {
    if (!strValue.empty()) text += "[" + strKey + " '" + strValue + "']";
  }
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool BgfRecord::Parse(const uint8_t* pData, size_t nSize) {
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  // A text shorter than the header also compares unequal, so empty input ends here.
  if (text.compare(0, m_strHeader.size(), m_strHeader) != 0) return false;
  for (size_t p = text.find('['); p != std::string::npos;) {
    const size_t q = text.find(']', p);
    const size_t s = text.find(' ', p);
    if (q == std::string::npos || s == std::string::npos) break;
    const size_t a = text.find('\'', s);
    if (a == std::string::npos) break;
    const size_t b = text.find('\'', a + 1);
    if (b == std::string::npos) break;
    // In BGF1.0[Fen 'x'] p is 6, s 10, a 11 and b 13, which gives the key "Fen" and the value "x".
    // A repeated key overwrites the earlier value.
    const int nField = FindKey(text.substr(p + 1, s - p - 1));
    if (nField >= 0) m_arrFields[nField].second = text.substr(a + 1, b - a - 1);
    p = text.find('[', q);
  }
  return true;
}
