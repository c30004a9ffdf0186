#pragma once

// Backgammon (game kind 10): 15 checkers a side on 24 points, the bar and the tray, two
// dice with their remaining uses, and the moves of the current turn for undo. Every single
// checker move is a ply of the session; the doubling cube and offers are the session's.
//
// Sources by topic:
//   backgammon_game.cpp      turns, commands, the opening, pip counts
//   backgammon_moves.cpp     dice, targets, bearing off, moving and undoing a checker
//   backgammon_position.cpp  position strings, turn actions
//   backgammon_types.cpp     move texts

#include <array>
#include <string>
#include <vector>

#include "tabulon/backgammon/backgammon_host.h"
#include "tabulon/backgammon/backgammon_types.h"
#include "tabulon/board/board_game.h"

constexpr const char* BG_DEFAULT_SETUP = "W24-2,13-5,8-3,6-5:B24-2,13-5,8-3,6-5 00";

// The two targets of a checker, one per die; -1 where a die gives none.
struct BgTargets {
  std::array<int, 2> arrTo = {-1, -1};
  bool Any() const { return arrTo[0] != -1 || arrTo[1] != -1; }
};

class BackgammonGame : public BoardGame {
 public:
  explicit BackgammonGame(BackgammonHost& host);

  int GetKind() const override { return GAME_TYPE_BACKGAMMON; }
  void Reset() override { m_nState = BG_STATE_OPENING; }
  void LoadDefaultSetup() override { LoadPosition(BG_DEFAULT_SETUP); }
  bool LoadPosition(const std::string& strPosition) override;
  std::string SavePosition() const override;
  bool ApplyTurnAction(const std::string& strAction) override;
  std::string GetTurnAction() const override;
  void EndTurn(int nChoice) override;
  void OnCommand(int nCommand) override;

  // For the view and the interface; colours are COLOUR_WHITE or COLOUR_BLACK, points are
  // indices.
  int GetState() const { return m_nState; }
  int GetDie(int i) const { return m_arrDice[i & 1]; }
  bool DieHasUses(int i) const { return m_arrUses[i & 1] > 0; }
  bool IsDiceEmpty() const { return m_arrDice[0] == 0 && m_arrDice[1] == 0; }
  bool AreDiceUsed() const { return !IsDiceEmpty() && m_arrUses[0] == 0 && m_arrUses[1] == 0; }
  bool IsTurnDone() const { return m_bTurnDone != 0; }
  bool CanUndo() const { return !m_arrTurnMoves.empty(); }
  const BgPoint* GetPoint(int i) const {
    return i >= 0 && i < NUM_BG_POINTS ? &m_arrPoints[i] : nullptr;
  }
  const BgMove& GetLastMove() const { return m_LastMove; }
  // The view has shown the last move.
  void ClearLastMove() { m_LastMove = BgMove{}; }
  const std::vector<BgMove>& GetTurnMoves() const { return m_arrTurnMoves; }

  BgTargets Targets(int nFrom, int nColour) const;
  int WhichDie(int nFrom, int nTo, int nColour) const;
  bool CanMoveFrom(int nPoint, int nColour) const;
  bool PointHasMove(int nPoint, int nColour) const {
    return CanMoveFrom(nPoint, nColour) && Targets(nPoint, nColour).Any();
  }
  int DefaultTarget(int nFrom, int nColour) const;
  bool CanBearOff(int nFrom, int nValue, int nColour) const;
  bool MoveChecker(int nFrom, int nTo, int nColour);
  void OnDiceClick();
  void OpeningRoll();
  void StartPlay();

  // Rolls both dice from the shared generator; public for the interface's roll and tests.
  void RollDice();
  bool HasLegalMove() const;
  bool HasAnyMove(int nColour);
  void UndoMove();

 private:
  struct Position;
  bool IsSideZeroColour(int nColour) const { return nColour == m_host.GetSideColour(0); }
  int OwnNumber(int nIndex, int nColour) const {
    return BgOwnNumber(nIndex, IsSideZeroColour(nColour));
  }
  int MoverColour() const;
  int RollDie();
  bool MoveOne(int nFrom, int nTo, int nColour);
  bool HitIfBlot(int nTo, int nColour);
  void UseDieFor(const BgMove& move);
  void RecountUses();
  void UpdatePipCounts();
  void NextTurn();
  bool IsMoverLocal() const { return m_host.IsSideLocal(m_host.GetActiveSide()); }
  bool MayAct(bool bActs);
  void CheckNoMoveAfterLoad();
  std::string PointsText(int nColour) const;

  BackgammonHost& m_host;
  std::array<BgPoint, NUM_BG_POINTS> m_arrPoints{};
  std::array<int, 2> m_arrDice = {0, 0};
  std::array<int, 2> m_arrUses = {0, 0};
  int m_nState = BG_STATE_OPENING;
  std::vector<BgMove> m_arrTurnMoves;
  BgMove m_LastMove;
  uint8_t m_bTurnDone = 0;
  uint8_t m_bNotationOn = 1;
};
