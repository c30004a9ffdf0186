#pragma once
// Columns: a column of three coloured cubes falls smoothly into a 7 x 15 well; runs of three
// or more equal colours in any of four directions vanish, the cubes above settle, and new
// runs score more within one cascade. Timing is in timeGetTime milliseconds, compared as
// unsigned differences; it shares the level speeds and input lists of Blocks.
#include <cstdint>
#include <set>
#include <string>

#include "arcadion/action/cell_field.h"
#include "arcadion/action/falling_piece_game.h"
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

class ColumnsGame : public FallingPieceGame {
 public:
  static constexpr int32_t FIELD_COLUMNS = 7;
  static constexpr int32_t FIELD_ROWS = 15;
  static constexpr int32_t NUM_COLOURS = 5;

  // The view may be null: the game then draws nothing.
  ColumnsGame(ActionHost& host, ColumnsView* pView);

  uint32_t GetKind() const override { return GAME_TYPE_COLUMNS; }
  std::string GetName() const override { return m_strTitle; }
  int32_t GetSplashBitmapId() const override { return 136; }
  void BuildScene() override { m_pView->BuildScene(); }
  void Init() override;
  void Stop() override;
  void Update(float fStep) override;
  void GetCameraPreset(float& fX, float& fY, float& fZ) const override {
    m_pView->GetCameraPreset(fX, fY, fZ);
  }

  // Every cell of a straight run of three or more equal colours, each cell once.
  static std::set<CellPos> FindRuns(const CellField& field);

  uint32_t GetState() const { return m_nState; }
  const ColumnsPiece& GetPiece() const { return m_Piece; }
  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  float GetFallOffset() const { return m_fFallOffset; }
  float GetCycleOffset() const { return m_fCycleOffset; }
  const int32_t (&GetNextColours() const)[3] { return m_arrNextColours; }

 private:
  void HandleInput() override;
  void OnViewCommand(int32_t nCommand) override;
  void BurstCell(int32_t x, int32_t y, int32_t nValue) override {
    m_pView->BurstCell(x, y, nValue);
  }
  void SpawnPiece();
  void DrawNextColours();
  void StepStarting(uint32_t dwNow);
  void StepMatch(uint32_t dwNow);
  void StepSettle(uint32_t dwNow);
  void StepLock(uint32_t dwNow);
  void Cycle(uint32_t dwNow);
  void AnimateCycle(uint32_t dwNow);
  int32_t HorizontalStep() const;
  int32_t HardDrop();
  int32_t Fall(uint32_t dwNow, bool bSoftDrop);

  uint32_t m_nState = COLUMNS_CREATED;
  std::string m_strTitle = "Columns Game";
  ColumnsView* m_pView;
  ColumnsPiece m_Piece;
  int32_t m_nX = 0;
  int32_t m_nY = 0;
  float m_fFallOffset = 0.0f;
  float m_fCycleOffset = 0.0f;
  int32_t m_arrNextColours[3] = {0, 0, 0};
  uint32_t m_dwCycleTime = 100;
  uint32_t m_dwMatchInterval = 300;
  uint32_t m_dwSettleInterval = 300;
  uint32_t m_dwCycleStart = 0;
  ColumnsView m_NullView;
};
