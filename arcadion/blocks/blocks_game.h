#pragma once
// Blocks: tetrominoes fall into a 10 x 23 well, full rows go one at a time, the game ends
// when a new piece has no room. All timing is in timeGetTime milliseconds, compared as
// unsigned differences so the clock may wrap.
#include <cstdint>
#include <string>

#include "arcadion/action/action_game.h"
#include "arcadion/action/cell_field.h"
#include "arcadion/action/key_binding_list.h"
#include "arcadion/action/score_keeper.h"
#include "arcadion/blocks/blocks_piece.h"
#include "arcadion/blocks/blocks_view.h"

enum BlocksState : uint32_t {
  BLOCKS_CREATED = 0,
  BLOCKS_STARTING = 1,
  BLOCKS_FALLING = 2,
  BLOCKS_LOCKED = 4,
  BLOCKS_CLEARING = 5,
  BLOCKS_OVER = 6,
};

struct BlocksSpeeds {
  uint32_t dwMaxRest, dwFall, dwFast, dwLockDelay;
};

// The speeds of a level; above 15 they no longer grow.
BlocksSpeeds ComputeBlocksSpeeds(int32_t nLevel);

class BlocksGame : public ActionGame {
 public:
  static constexpr int32_t FIELD_COLUMNS = 10;
  static constexpr int32_t FIELD_ROWS = 23;
  static constexpr uint32_t NO_TIME = 0xFFFFFFFF;

  // The view may be null: the game then draws nothing.
  BlocksGame(ActionHost& host, BlocksView* pView);

  int32_t GetScore() const override { return m_Score.GetScore(); }
  uint32_t GetKind() const override { return GAME_TYPE_BLOCKS; }
  std::string GetName() const override { return m_strTitle; }
  int32_t GetSplashBitmapId() const override { return 135; }
  std::string GetResultText(std::string& strScore) const override;
  void BuildScene() override { m_pView->BuildScene(); }
  void Init() override;
  void Stop() override;
  void OnKeyMessage() override;
  void OnCommand(int32_t nCommand) override;
  void Update(float fStep) override;
  void GetCameraPreset(float& fX, float& fY, float& fZ) const override {
    m_pView->GetCameraPreset(fX, fY, fZ);
  }

  void SetInputMode(bool bMouseMode);

  uint32_t GetState() const { return m_nState; }
  const CellField& GetField() const { return m_Field; }
  CellField& GetField() { return m_Field; }
  const BlocksPiece& GetPiece() const { return m_Piece; }
  const BlocksGhost& GetGhost() const { return m_Ghost; }
  const ScoreKeeper& GetScoreKeeper() const { return m_Score; }
  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  int32_t GetClearingRow() const { return m_nClearingRow; }
  const int32_t (&GetNextKinds() const)[3] { return m_arrNextKinds; }
  BlocksSpeeds GetSpeeds() const {
    return {m_dwMaxRest, m_dwFallInterval, m_dwFastInterval, m_dwLockDelay};
  }
  bool IsMouseMode() const { return m_bMouseMode; }
  const KeyBindingList& GetBindings(int32_t nList) const { return m_arrBindings[nList]; }

 private:
  void LevelUp();
  void SpawnPiece();
  void StepStarting(uint32_t dwNow);
  void StepRowCheck(uint32_t dwNow);
  void StepCollapse(uint32_t dwNow);
  void StepLock(uint32_t dwNow);
  void StepGhost();
  void HandleInput();
  void HandleFunctionKeys();
  void TurnPiece(bool bClockwise);
  bool WallKick();
  int32_t HorizontalStep() const;
  void MoveSideways(int32_t dx);
  int32_t HardDrop();
  int32_t Fall(uint32_t dwNow, bool bSoftDrop);
  int32_t FindLowestFullRow() const;
  int32_t RowsUntilLanding(int32_t nFromRow) const;
  bool Pressed(int32_t nList) const { return m_arrBindings[nList].WasPressed(m_Host.GetKeys()); }
  bool Held(int32_t nList) const { return m_arrBindings[nList].IsHeld(m_Host.GetKeys()); }

  uint32_t m_nState = BLOCKS_CREATED;
  std::string m_strTitle = "Blocks Down Game";
  CellField m_Field = CellField::Walled(FIELD_COLUMNS, FIELD_ROWS);
  BlocksView* m_pView;
  ScoreKeeper m_Score;
  BlocksPiece m_Piece;
  BlocksGhost m_Ghost;
  int32_t m_nX = 0;
  int32_t m_nY = 0;
  int32_t m_nClearingRow = -1;
  int32_t m_arrNextKinds[3] = {PIECE_NONE, PIECE_NONE, PIECE_NONE};
  bool m_bMouseMode = false;
  uint32_t m_dwMaxRest = 5000;
  uint32_t m_dwFallInterval = 1000;
  uint32_t m_dwFastInterval = 50;
  uint32_t m_dwLockDelay = 300;
  uint32_t m_dwRowCheckInterval = 100;
  uint32_t m_dwCollapseInterval = 100;
  uint32_t m_dwRollInterval = 2000;
  uint32_t m_dwFirstTouch = NO_TIME;
  uint32_t m_dwLastMove = NO_TIME;
  uint32_t m_dwLastFall = 0;
  uint32_t m_dwLastStep = 0;
  uint32_t m_dwLastRoll = 0;
  KeyBindingList m_arrBindings[NUM_ACTION_LISTS];
  ActionHost& m_Host;
  BlocksView m_NullView;
};
