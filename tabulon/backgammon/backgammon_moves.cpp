// Dice, where a checker may go, and moving, hitting and undoing one checker.

#include <utility>

#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_game_host.h"

namespace {

constexpr uint32_t LCG_MULTIPLIER = 214013;
constexpr uint32_t LCG_INCREMENT = 2531011;

}  // namespace

// The generator's first value seeds a C-runtime style LCG that the second value steps up to
// a hundred times; both clients draw the same pair, so both see the same die.
int BackgammonGame::RollDie() {
  uint32_t a = m_host.NextRandom();
  const uint32_t b = m_host.NextRandom();
  for (uint32_t n = b % 100 + 1; n > 0; --n)
    a = ((a * LCG_MULTIPLIER + LCG_INCREMENT) >> 16) & 0x7FFFu;
  return static_cast<int>(a % 6) + 1;
}

void BackgammonGame::RollDice() {
  m_arrDice[0] = RollDie();
  m_arrDice[1] = RollDie();
  if ((m_arrDice[0] + m_arrDice[1]) % 2 == 0) std::swap(m_arrDice[0], m_arrDice[1]);
  const int nUses = m_arrDice[0] == m_arrDice[1] ? 2 : 1;
  m_arrUses = {nUses, nUses};
}

BgTargets BackgammonGame::Targets(int nFrom, int nColour) const {
  BgTargets targets;
  if (IsDiceEmpty()) return targets;
  const bool bSideZero = IsSideZeroColour(nColour);
  for (int i = 0; i < 2; ++i) {
    const int nValue = m_arrDice[i];
    if (m_arrUses[i] <= 0 || nValue < 1 || nValue > 6) continue;
    int nTo = nFrom == BG_BAR ? (bSideZero ? BG_BAR - nValue : nValue)
                              : nFrom + (bSideZero ? -nValue : nValue);
    if (nTo < 1 || nTo > BG_BAR - 1) nTo = BG_TRAY;
    const bool bBlocked = nTo == BG_TRAY ? !CanBearOff(nFrom, nValue, nColour)
                                         : m_arrPoints[nTo].Count(OtherColour(nColour)) >= 2;
    targets.arrTo[i] = bBlocked ? -1 : nTo;
  }
  return targets;
}

bool BackgammonGame::CanBearOff(int nFrom, int nValue, int nColour) const {
  const int nDistance = OwnNumber(nFrom, nColour);
  if (nValue < nDistance) return false;
  // Own numbers above the home board, the bar included, must be empty; with a die larger
  // than needed, so must every point farther from home than this one.
  const int nClearAbove = nValue > nDistance ? nDistance : BG_HOME_SIZE;
  for (int nOwn = nClearAbove + 1; nOwn <= BG_BAR; ++nOwn) {
    if (m_arrPoints[OwnNumber(nOwn, nColour)].Count(nColour) > 0) return false;
  }
  return true;
}

// When both dice reach the point the larger one is used.
int BackgammonGame::WhichDie(int nFrom, int nTo, int nColour) const {
  const BgTargets targets = Targets(nFrom, nColour);
  if (nTo < 0 || (targets.arrTo[0] != nTo && targets.arrTo[1] != nTo)) return 0;
  if (targets.arrTo[0] != targets.arrTo[1]) return targets.arrTo[0] == nTo ? 1 : 2;
  return m_arrDice[0] < m_arrDice[1] ? 2 : 1;
}

// A checker on the bar must enter before any other of its colour moves.
bool BackgammonGame::CanMoveFrom(int nPoint, int nColour) const {
  if (IsDiceEmpty() || (m_arrUses[0] <= 0 && m_arrUses[1] <= 0)) return false;
  if (nPoint < 1 || nPoint > BG_BAR || m_arrPoints[nPoint].Count(nColour) <= 0) return false;
  return nPoint == BG_BAR || m_arrPoints[BG_BAR].Count(nColour) == 0;
}

int BackgammonGame::DefaultTarget(int nFrom, int nColour) const {
  const BgTargets targets = Targets(nFrom, nColour);
  if (targets.arrTo[0] != -1 && (targets.arrTo[1] == -1 || m_arrDice[0] >= m_arrDice[1]))
    return targets.arrTo[0];
  return targets.arrTo[1];
}

bool BackgammonGame::MoveOne(int nFrom, int nTo, int nColour) {
  if (nFrom < 0 || nFrom >= NUM_BG_POINTS || nTo < 0 || nTo >= NUM_BG_POINTS) return false;
  if (m_arrPoints[nFrom].Count(nColour) <= 0) return false;
  --m_arrPoints[nFrom].CountRef(nColour);
  ++m_arrPoints[nTo].CountRef(nColour);
  return true;
}

// A single opposing checker left on a board point goes to the bar.
bool BackgammonGame::HitIfBlot(int nTo, int nColour) {
  const int nOther = OtherColour(nColour);
  if (nTo < 1 || nTo > BG_BAR - 1 || m_arrPoints[nTo].Count(nOther) != 1) return false;
  return MoveOne(nTo, BG_BAR, nOther);
}

bool BackgammonGame::MoveChecker(int nFrom, int nTo, int nColour) {
  const int nDie = CanMoveFrom(nFrom, nColour) ? WhichDie(nFrom, nTo, nColour) : 0;
  if (nDie < 1 || !GetHost() || !GetHost()->TryStopLeadTimer()) return false;
  MoveOne(nFrom, nTo, nColour);
  const BgMove move{nFrom, nTo, static_cast<uint8_t>(HitIfBlot(nTo, nColour) ? 1 : 0)};
  --m_arrUses[nDie - 1];
  m_arrTurnMoves.push_back(move);
  m_LastMove = move;
  return true;
}

// A move's distance read from either side: a bar entry of the other colour spans 25 - d.
void BackgammonGame::UseDieFor(const BgMove& move) {
  int nDistance = move.nFrom > move.nTo ? move.nFrom - move.nTo : move.nTo - move.nFrom;
  if (nDistance > 6) nDistance = BG_BAR - nDistance;
  if (nDistance > m_arrDice[0] && nDistance > m_arrDice[1]) return;
  for (int i = 0; i < 2; ++i) {
    if (m_arrDice[i] == nDistance && m_arrUses[i] > 0) {
      --m_arrUses[i];
      return;
    }
  }
  const int nLarger = m_arrDice[0] >= m_arrDice[1] ? 0 : 1;
  const int nDie = m_arrUses[nLarger] > 0 ? nLarger : 1 - nLarger;
  if (m_arrUses[nDie] > 0) --m_arrUses[nDie];
}

void BackgammonGame::RecountUses() {
  if (m_arrDice[0] == 0 || m_arrDice[1] == 0) return;
  const int nUses = m_arrDice[0] == m_arrDice[1] ? 2 : 1;
  m_arrUses = {nUses, nUses};
  for (const BgMove& move : m_arrTurnMoves) UseDieFor(move);
}

// The record sent for an undo carries no turn action: the peer loads the whole position.
void BackgammonGame::UndoMove() {
  if (m_arrTurnMoves.empty()) return;
  const BgMove move = m_arrTurnMoves.back();
  m_arrTurnMoves.pop_back();
  const int nColour = MoverColour();
  MoveOne(move.nTo, move.nFrom, nColour);
  if (move.bHit) MoveOne(BG_BAR, move.nTo, OtherColour(nColour));
  m_bTurnDone = 0;
  RecountUses();
  UpdatePipCounts();
  m_bNotationOn = 0;
  EndTurn(0);
  m_bNotationOn = 1;
}

bool BackgammonGame::HasLegalMove() const {
  if (IsDiceEmpty() || AreDiceUsed()) return true;
  const int nColour = MoverColour();
  for (int nPoint = 1; nPoint <= BG_BAR; ++nPoint) {
    if (PointHasMove(nPoint, nColour)) return true;
  }
  return false;
}

// Whether the colour could move with some single die: a side closed out whatever it rolls
// is skipped.
bool BackgammonGame::HasAnyMove(int nColour) {
  const auto arrDice = m_arrDice;
  const auto arrUses = m_arrUses;
  bool bFound = false;
  for (int nValue = 1; nValue <= 6 && !bFound; ++nValue) {
    m_arrDice = {nValue, 0};
    m_arrUses = {1, 0};
    for (int nPoint = 1; nPoint <= BG_BAR && !bFound; ++nPoint)
      bFound = PointHasMove(nPoint, nColour);
  }
  m_arrDice = arrDice;
  m_arrUses = arrUses;
  return bFound;
}
