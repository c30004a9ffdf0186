#pragma once
// Columns: a column of three coloured cubes falls smoothly into a 7 x 15 well; runs of three
// or more equal colours in any of four directions vanish, the cubes above settle, and new
// runs score more within one cascade. Timing is in timeGetTime milliseconds, compared as
// unsigned differences; it shares the level speeds and input lists of Blocks.
#include <cstdint>
#include <set>
#include <string>

#include "arcadion/action/action_game.h"
#include "arcadion/action/cell_field.h"
#include "arcadion/action/key_binding_list.h"
#include "arcadion/action/score_keeper.h"
#include "arcadion/blocks/blocks_game.h"
#include "arcadion/columns/columns_piece.h"
#include "arcadion/columns/columns_view.h"

enum ColumnsState : uint32_t {
  COLUMNS_CREATED = BLOCKS_CREATED,
  COLUMNS_STARTING = BLOCKS_STARTING,
  COLUMNS_FALLING = BLOCKS_FALLING,
  COLUMNS_MATCHING = BLOCKS_LOCKED,
  COLUMNS_SETTLING = BLOCKS_CLEARING,
  COLUMNS_OVER = BLOCKS_OVER,
};

class ColumnsGame : public ActionGame {
 public:
  static constexpr int32_t FIELD_COLUMNS = 7;
  static constexpr int32_t FIELD_ROWS = 15;
  static constexpr int32_t NUM_COLOURS = 5;
  static constexpr uint32_t NO_TIME = 0xFFFFFFFF;

  // The view may be null: the game then draws nothing.
  ColumnsGame(ActionHost& host, ColumnsView* pView);

  int32_t GetScore() const override { return m_Score.GetScore(); }
  uint32_t GetKind() const override { return GAME_TYPE_COLUMNS; }
  std::string GetName() const override { return m_strTitle; }
  int32_t GetSplashBitmapId() const override { return 136; }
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
  // Every cell of a straight run of three or more equal colours, each cell once.
  static std::set<CellPos> FindRuns(const CellField& field);

  uint32_t GetState() const { return m_nState; }
  const CellField& GetField() const { return m_Field; }
  CellField& GetField() { return m_Field; }
  const ColumnsPiece& GetPiece() const { return m_Piece; }
  const ScoreKeeper& GetScoreKeeper() const { return m_Score; }
  ScoreKeeper& GetScoreKeeper() { return m_Score; }
  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  float GetFallOffset() const { return m_fFallOffset; }
  float GetCycleOffset() const { return m_fCycleOffset; }
  const int32_t (&GetNextColours() const)[3] { return m_arrNextColours; }
  BlocksSpeeds GetSpeeds() const {
    return {m_dwMaxRest, m_dwFallInterval, m_dwFastInterval, m_dwLockDelay};
  }
  bool IsMouseMode() const { return m_bMouseMode; }

 private:
  void LevelUp();
  void SpawnPiece();
  void DrawNextColours();
  void StepStarting(uint32_t dwNow);
  void StepMatch(uint32_t dwNow);
  void StepSettle(uint32_t dwNow);
  void StepLock(uint32_t dwNow);
  void HandleInput();
  void HandleFunctionKeys();
  void Cycle(uint32_t dwNow);
  void AnimateCycle(uint32_t dwNow);
  int32_t HorizontalStep() const;
  int32_t HardDrop();
  int32_t Fall(uint32_t dwNow, bool bSoftDrop);
  bool Pressed(int32_t nList) const { return m_arrBindings[nList].WasPressed(m_Host.GetKeys()); }
  bool Held(int32_t nList) const { return m_arrBindings[nList].IsHeld(m_Host.GetKeys()); }

  uint32_t m_nState = COLUMNS_CREATED;
  std::string m_strTitle = "Columns Game";
  CellField m_Field = CellField::Walled(FIELD_COLUMNS, FIELD_ROWS);
  ColumnsView* m_pView;
  ScoreKeeper m_Score;
  ColumnsPiece m_Piece;
  int32_t m_nX = 0;
  int32_t m_nY = 0;
  float m_fFallOffset = 0.0f;
  float m_fCycleOffset = 0.0f;
  int32_t m_arrNextColours[3] = {0, 0, 0};
  bool m_bMouseMode = false;
  uint32_t m_dwMaxRest = 5000;
  uint32_t m_dwFallInterval = 1000;
  uint32_t m_dwFastInterval = 50;
  uint32_t m_dwCycleTime = 100;
  uint32_t m_dwLockDelay = 300;
  uint32_t m_dwMatchInterval = 300;
  uint32_t m_dwSettleInterval = 300;
  uint32_t m_dwRollInterval = 2000;
  uint32_t m_dwFirstTouch = NO_TIME;
  uint32_t m_dwLastMove = NO_TIME;
  uint32_t m_dwLastFall = 0;
  uint32_t m_dwCycleStart = 0;
  uint32_t m_dwLastStep = 0;
  uint32_t m_dwLastRoll = 0;
  KeyBindingList m_arrBindings[NUM_ACTION_LISTS];
  ActionHost& m_Host;
  ColumnsView m_NullView;
};
