// Turns, the commands of the interface's buttons and the dice, the opening, pip counts.

#include "tabulon/backgammon/backgammon_game.h"

#include <utility>

#include "tabulon/board/board_game_host.h"

namespace {

// How long the view holds still so that the message pane can be read.
constexpr float VIEW_PAUSE_SECONDS = 2.0f;

}  // namespace

BackgammonGame::BackgammonGame(BackgammonHost& host) : m_host(host) {
  for (int i = 1; i < BG_BAR; ++i) m_arrPoints[i].bExclusive = 1;
}

int BackgammonGame::MoverColour() const { return m_host.GetSideColour(m_host.GetActiveSide()); }

void BackgammonGame::UpdatePipCounts() {
  for (int nSide = 0; nSide < 2; ++nSide) {
    const int nColour = m_host.GetSideColour(nSide);
    int nPips = 0;
    for (int i = 1; i <= BG_BAR; ++i)
      nPips += OwnNumber(i, nColour) * m_arrPoints[i].Count(nColour);
    m_host.SetPipCount(nSide, nPips);
  }
}

// 0 follows a move (or a roll, or an undo); 1 hands the dice to the other side.
void BackgammonGame::EndTurn(int nChoice) {
  const int nColour = MoverColour();
  int nResult = TURN_AGAIN;
  if (m_arrPoints[BG_TRAY].Count(nColour) == BG_CHECKERS) nResult = TURN_MOVER_WINS;
  if (m_arrPoints[BG_TRAY].Count(OtherColour(nColour)) == BG_CHECKERS) nResult = TURN_OTHER_WINS;
  BoardGameHost* pHost = GetHost();
  if (nResult != TURN_AGAIN) {
    // The record of the winning move carries the pip counts: they must show the last move.
    UpdatePipCounts();
    if (pHost) pHost->OnTurnEnd(nResult, nColour);
    return;
  }
  if (nChoice == 1) {
    NextTurn();
    return;
  }
  if (HasLegalMove()) {
    UpdatePipCounts();
    if (pHost) pHost->OnTurnEnd(TURN_AGAIN, nColour);
    return;
  }
  // Dice that cannot be played: the player may end the turn; with nothing moved it passes
  // at once, and the passing is the turn's one end (a second would start the clock twice).
  m_bTurnDone = 1;
  m_host.PopupMessage(BG_PICTURE_NO_MOVE);
  if (m_arrTurnMoves.empty()) {
    m_host.PauseView(VIEW_PAUSE_SECONDS);
    NextTurn();
    return;
  }
  UpdatePipCounts();
  if (pHost) pHost->OnTurnEnd(TURN_AGAIN, nColour);
}

void BackgammonGame::NextTurn() {
  const int nMover = MoverColour();
  int nNext = OtherColour(nMover);
  if (!HasAnyMove(nNext)) {
    nNext = nMover;
    const int nSkipped = m_host.GetSideColour(0) == nMover ? 1 : 0;
    if (m_host.IsSideLocal(nSkipped)) m_host.PopupMessage(BG_PICTURE_NO_MOVE);
  }
  m_nState = BG_STATE_TURN;
  m_arrDice = {0, 0};
  m_arrUses = {0, 0};
  m_arrTurnMoves.clear();
  m_LastMove = BgMove{};
  m_bTurnDone = 0;
  UpdatePipCounts();
  if (BoardGameHost* pHost = GetHost())
    pHost->OnTurnEnd(nNext != nMover ? TURN_NEXT : TURN_AGAIN, nNext);
}

// Buttons and the dice act only for a side played here, between animations, and only
// while the turn clock can be stopped. The clock is claimed only by an action that will
// happen: a claim without a turn end after it would leave the clock stopped.
bool BackgammonGame::MayAct(bool bActs) {
  if (!bActs || m_host.IsViewBusy() || !IsMoverLocal()) return false;
  return GetHost() && GetHost()->TryStopLeadTimer();
}

// A roll over rolled dice would throw them again and an undo needs a move to take back.
void BackgammonGame::OnCommand(int nCommand) {
  const bool bActs = nCommand == BG_COMMAND_END_TURN ||
                     (nCommand == BG_COMMAND_ROLL && IsDiceEmpty()) ||
                     (nCommand == BG_COMMAND_UNDO && CanUndo());
  if (!MayAct(bActs)) return;
  switch (nCommand) {
    case BG_COMMAND_END_TURN:
      EndTurn(1);
      break;
    case BG_COMMAND_ROLL:
      RollDice();
      break;
    case BG_COMMAND_UNDO:
      UndoMove();
      break;
    default:
      break;
  }
}

void BackgammonGame::OnDiceClick() {
  if (!MayAct(IsDiceEmpty() || AreDiceUsed() || IsTurnDone())) return;
  if (IsDiceEmpty()) {
    RollDice();
  } else if (AreDiceUsed() || IsTurnDone()) {
    EndTurn(1);
  }
}

// The opening dice differ; the higher one is the first mover's own die (die 1 for white).
void BackgammonGame::OpeningRoll() {
  if (m_host.IsSpectator()) {
    m_nState = BG_STATE_TURN;
    return;
  }
  if (m_nState != BG_STATE_OPENING) return;
  do {
    m_arrDice = {0, 0};
    RollDice();
  } while (m_arrDice[0] == m_arrDice[1]);
  const bool bHighFirst = MoverColour() == COLOUR_WHITE;
  if ((m_arrDice[0] > m_arrDice[1]) != bHighFirst) std::swap(m_arrDice[0], m_arrDice[1]);
  m_nState = BG_STATE_OPENING_ROLLED;
}

void BackgammonGame::StartPlay() {
  if (m_host.IsSpectator()) {
    m_nState = BG_STATE_TURN;
    return;
  }
  m_nState = BG_STATE_PLAYING;
  const int nSide = m_host.GetActiveSide();
  m_host.PopupMessage(nSide);
  if (nSide == 1) m_host.PauseView(VIEW_PAUSE_SECONDS);
  m_host.ReseedRandom();
  UpdatePipCounts();
  m_host.UpdateTurnPane();
}
