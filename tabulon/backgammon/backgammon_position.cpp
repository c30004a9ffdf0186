// Position strings ("w24-2,13-5:b6-5,8-3 31:13/10,10/9*") and turn actions ("13/7*"), in
// each colour's own numbers. Both come from the peer: a refused text changes nothing.

#include <string_view>

#include "tabulon/backgammon/backgammon_game.h"

namespace {

std::vector<std::string_view> Split(std::string_view strText, char cSeparator) {
  std::vector<std::string_view> arrItems;
  for (size_t nStart = 0;;) {
    const size_t nEnd = strText.find(cSeparator, nStart);
    arrItems.push_back(strText.substr(
        nStart, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nStart));
    if (nEnd == std::string_view::npos) return arrItems;
    nStart = nEnd + 1;
  }
}

}  // namespace

struct BackgammonGame::Position {
  std::array<BgPoint, NUM_BG_POINTS> arrPoints{};
  std::array<int, 2> arrDice = {0, 0};
  std::vector<BgMove> arrMoves;
};

namespace {

// "w24-2,13-5,...": the letter gives the colour; items without '-' are skipped.
bool ParsePoints(std::string_view strPart, int nSideZeroColour,
                 std::array<BgPoint, NUM_BG_POINTS>& arrPoints) {
  if (strPart.empty()) return false;
  const int nColour = strPart[0] == 'W' || strPart[0] == 'w' ? COLOUR_WHITE : COLOUR_BLACK;
  for (std::string_view strItem : Split(strPart.substr(1), ',')) {
    const size_t nDash = strItem.find('-');
    if (nDash == std::string_view::npos) continue;
    const std::optional<int> nOwn = ParseSmallNumber(strItem.substr(0, nDash));
    const std::optional<int> nCount = ParseSmallNumber(strItem.substr(nDash + 1));
    if (!nOwn || !nCount || *nOwn > BG_BAR || *nCount > BG_CHECKERS) return false;
    if (*nCount > 0)
      arrPoints[BgOwnNumber(*nOwn, nColour == nSideZeroColour)].SetCount(nColour, *nCount);
  }
  return true;
}

// "31" or "31:13/10,10/9*": the dice, then the moves of the turn in the mover's numbers.
bool ParseDiceAndMoves(std::string_view strPart, bool bMoverSideZero, std::array<int, 2>& arrDice,
                       std::vector<BgMove>& arrMoves) {
  if (strPart.size() < 2) return false;
  for (int i = 0; i < 2; ++i) {
    arrDice[i] = strPart[i] - '0';
    if (arrDice[i] < 0 || arrDice[i] > 6) return false;
  }
  if (strPart.size() == 2) return true;
  if (strPart[2] != ':') return false;
  for (std::string_view strItem : Split(strPart.substr(3), ',')) {
    std::optional<BgMove> move = ParseBgMove(strItem);
    if (!move) return false;
    move->nFrom = BgOwnNumber(move->nFrom, bMoverSideZero);
    move->nTo = BgOwnNumber(move->nTo, bMoverSideZero);
    arrMoves.push_back(*move);
  }
  return true;
}

// Every colour has its 15 checkers somewhere: on the board, on the bar or borne off.
bool HoldsAllCheckers(const std::array<BgPoint, NUM_BG_POINTS>& arrPoints) {
  int nWhite = 0, nBlack = 0;
  for (const BgPoint& point : arrPoints) {
    nWhite += point.nWhite;
    nBlack += point.nBlack;
  }
  return nWhite == BG_CHECKERS && nBlack == BG_CHECKERS;
}

}  // namespace

bool BackgammonGame::LoadPosition(const std::string& strPosition) {
  const std::string_view strText(strPosition);
  const size_t nBlank = strText.find(' ');
  if (nBlank == std::string_view::npos) return false;
  const std::string_view strPoints = strText.substr(0, nBlank);
  const size_t nColon = strPoints.find(':');
  if (nColon == std::string_view::npos) return false;
  Position position;
  for (int i = 1; i < BG_BAR; ++i) position.arrPoints[i].bExclusive = 1;
  const int nSideZeroColour = m_host.GetSideColour(0);
  if (!ParsePoints(strPoints.substr(0, nColon), nSideZeroColour, position.arrPoints) ||
      !ParsePoints(strPoints.substr(nColon + 1), nSideZeroColour, position.arrPoints) ||
      !ParseDiceAndMoves(strText.substr(nBlank + 1), IsSideZeroColour(MoverColour()),
                         position.arrDice, position.arrMoves) ||
      !HoldsAllCheckers(position.arrPoints))
    return false;
  m_arrPoints = position.arrPoints;
  m_arrDice = position.arrDice;
  m_arrUses = {0, 0};
  m_arrTurnMoves = std::move(position.arrMoves);
  m_LastMove = BgMove{};
  m_bTurnDone = 0;
  UpdatePipCounts();
  if (m_nState == BG_STATE_OPENING && IsDiceEmpty()) return true;
  if (m_nState == BG_STATE_OPENING || IsDiceEmpty()) m_nState = BG_STATE_TURN;
  RecountUses();
  CheckNoMoveAfterLoad();
  return true;
}

// A loaded turn whose dice cannot be played (or a side skipped because it cannot enter) is
// announced with the no-move picture.
void BackgammonGame::CheckNoMoveAfterLoad() {
  if (m_host.IsSpectator()) {
    m_nState = BG_STATE_TURN;
    return;
  }
  if (IsDiceEmpty()) {
    if (m_host.GetActiveSide() == 1 && !m_host.IsSideLocal(1))
      m_host.PopupMessage(BG_PICTURE_NO_MOVE);
    return;
  }
  if (IsMoverLocal() && !AreDiceUsed() && !HasLegalMove()) {
    m_bTurnDone = 1;
    m_host.PopupMessage(BG_PICTURE_NO_MOVE);
  }
}

std::string BackgammonGame::PointsText(int nColour) const {
  std::string strText;
  for (int i = BG_BAR; i >= BG_TRAY; --i) {
    const int nCount = m_arrPoints[i].Count(nColour);
    if (nCount <= 0) continue;
    if (!strText.empty()) strText += ',';
    strText += std::to_string(OwnNumber(i, nColour)) + '-' + std::to_string(nCount);
  }
  return strText;
}

std::string BackgammonGame::SavePosition() const {
  std::string strText = "w" + PointsText(COLOUR_WHITE) + ":b" + PointsText(COLOUR_BLACK) + ' ';
  strText += static_cast<char>('0' + m_arrDice[0]);
  strText += static_cast<char>('0' + m_arrDice[1]);
  const int nMover = MoverColour();
  for (size_t i = 0; i < m_arrTurnMoves.size(); ++i) {
    const BgMove& move = m_arrTurnMoves[i];
    strText += i == 0 ? ':' : ',';
    strText += BgMoveText({OwnNumber(move.nFrom, nMover), OwnNumber(move.nTo, nMover), move.bHit});
  }
  return strText;
}

std::string BackgammonGame::GetTurnAction() const {
  if (!m_bNotationOn || m_arrTurnMoves.empty()) return std::string();
  const BgMove& move = m_arrTurnMoves.back();
  const int nMover = MoverColour();
  return BgMoveText({OwnNumber(move.nFrom, nMover), OwnNumber(move.nTo, nMover), move.bHit});
}

// The peer's move is carried out only when it is legal here; a refused move changes nothing
// and the session loads the whole position from the record instead. Whether it hits
// follows from the board, whatever the text's mark says.
bool BackgammonGame::ApplyTurnAction(const std::string& strAction) {
  std::optional<BgMove> move = ParseBgMove(strAction);
  if (!move) return false;
  const int nColour = MoverColour();
  move->nFrom = OwnNumber(move->nFrom, nColour);
  move->nTo = OwnNumber(move->nTo, nColour);
  const int nDie =
      CanMoveFrom(move->nFrom, nColour) ? WhichDie(move->nFrom, move->nTo, nColour) : 0;
  if (nDie < 1) return false;
  MoveOne(move->nFrom, move->nTo, nColour);
  move->bHit = HitIfBlot(move->nTo, nColour) ? 1 : 0;
  --m_arrUses[nDie - 1];
  m_LastMove = *move;
  return true;
}
