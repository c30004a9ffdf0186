#pragma once
// What Blocks and Columns share around their pieces: a walled field, the score keeper, the
// level speeds, the input mode with its key lists and function keys, the burst of the field
// when a game stops, and the result text. Each game keeps its pieces, states, sounds and
// view; the view's own commands and cell bursts reach it through the virtuals below.
#include <cstdint>
#include <string>

#include "arcadion/action/action_game.h"
#include "arcadion/action/cell_field.h"
#include "arcadion/action/key_binding_list.h"
#include "arcadion/action/score_keeper.h"

struct BlocksSpeeds {
  uint32_t dwMaxRest, dwFall, dwFast, dwLockDelay;
};

// The speeds of a level, first worked out for Blocks and kept by Columns; above 15 they no
// longer grow.
BlocksSpeeds ComputeBlocksSpeeds(int32_t nLevel);

class FallingPieceGame : public ActionGame {
 public:
  static constexpr uint32_t NO_TIME = 0xFFFFFFFF;

  int32_t GetScore() const override { return m_Score.GetScore(); }
  std::string GetResultText(std::string& strScore) const override;
  void OnKeyMessage() override;
  // Input mode and mute here, the scene's commands in OnViewCommand.
  void OnCommand(int32_t nCommand) override;

  void SetInputMode(bool bMouseMode);

  const CellField& GetField() const { return m_Field; }
  CellField& GetField() { return m_Field; }
  const ScoreKeeper& GetScoreKeeper() const { return m_Score; }
  ScoreKeeper& GetScoreKeeper() { return m_Score; }
  BlocksSpeeds GetSpeeds() const { return m_Speeds; }
  bool IsMouseMode() const { return m_bMouseMode; }
  const KeyBindingList& GetBindings(int32_t nList) const { return m_arrBindings[nList]; }

 protected:
  FallingPieceGame(ActionHost& host, int32_t nColumns, int32_t nRows);

  // Bounded elapsed-time test on the wrapping millisecond clock: "now minus the interval
  // is not below the mark".
  static bool IsDue(uint32_t dwNow, uint32_t dwInterval, uint32_t dwMark) {
    return dwNow - dwInterval >= dwMark;
  }

  // Each game's own: its piece's input step, its scene's commands, its cells' bursts.
  virtual void HandleInput() = 0;
  virtual void OnViewCommand(int32_t nCommand) = 0;
  virtual void BurstCell(int32_t x, int32_t y, int32_t nValue) = 0;

  // A new game: an empty field, a fresh score and the speeds of level 1.
  void ResetToLevelOne();
  void LevelUp();
  // Every filled cell bursts, then the field empties.
  void BurstField();
  void HandleFunctionKeys();
  // A hard drop scores its rows and locks at once; otherwise a held soft drop scores the
  // rows it fell.
  void ScoreDrops(bool bHardDrop, int32_t nDropped, bool bSoftDrop, int32_t nFallen);
  bool Pressed(int32_t nList) const { return m_arrBindings[nList].WasPressed(m_Host.GetKeys()); }
  bool Held(int32_t nList) const { return m_arrBindings[nList].IsHeld(m_Host.GetKeys()); }

  CellField m_Field;
  ScoreKeeper m_Score;
  BlocksSpeeds m_Speeds = {5000, 1000, 50, 300};
  bool m_bMouseMode = false;
  // The lock timing of the piece in play and the pace of the opening rolls.
  uint32_t m_dwRollInterval = 2000;
  uint32_t m_dwFirstTouch = NO_TIME;
  uint32_t m_dwLastMove = NO_TIME;
  uint32_t m_dwLastFall = 0;
  uint32_t m_dwLastStep = 0;
  uint32_t m_dwLastRoll = 0;
  KeyBindingList m_arrBindings[NUM_ACTION_LISTS];
  ActionHost& m_Host;
};
