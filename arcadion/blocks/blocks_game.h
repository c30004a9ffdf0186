#pragma once
// Blocks: tetrominoes fall into a 10 x 23 well, full rows go one at a time, the game ends
// when a new piece has no room. All timing is in timeGetTime milliseconds, compared as
// unsigned differences so the clock may wrap.
#include <cstdint>
#include <string>

#include "arcadion/action/cell_field.h"
#include "arcadion/action/falling_piece_game.h"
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

class BlocksGame : public FallingPieceGame {
 public:
  static constexpr int32_t FIELD_COLUMNS = 10;
  static constexpr int32_t FIELD_ROWS = 23;

  // The view may be null: the game then draws nothing.
  BlocksGame(ActionHost& host, BlocksView* pView);

  uint32_t GetKind() const override { return GAME_TYPE_BLOCKS; }
  std::string GetName() const override { return m_strTitle; }
  int32_t GetSplashBitmapId() const override { return 135; }
  void BuildScene() override { m_pView->BuildScene(); }
  void Init() override;
  void Stop() override;
  void Update(float fStep) override;
  void GetCameraPreset(float& fX, float& fY, float& fZ) const override {
    m_pView->GetCameraPreset(fX, fY, fZ);
  }

  uint32_t GetState() const { return m_nState; }
  const BlocksPiece& GetPiece() const { return m_Piece; }
  const BlocksGhost& GetGhost() const { return m_Ghost; }
  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  int32_t GetClearingRow() const { return m_nClearingRow; }
  const int32_t (&GetNextKinds() const)[3] { return m_arrNextKinds; }

 private:
  void HandleInput() override;
  void OnViewCommand(int32_t nCommand) override;
  void BurstCell(int32_t x, int32_t y, int32_t nValue) override {
    m_pView->BurstCell(x, y, nValue);
  }
  void SpawnPiece();
  void StepStarting(uint32_t dwNow);
  void StepRowCheck(uint32_t dwNow);
  void StepCollapse(uint32_t dwNow);
  void StepLock(uint32_t dwNow);
  void StepGhost();
  void TurnPiece(bool bClockwise);
  bool WallKick();
  int32_t HorizontalStep() const;
  void MoveSideways(int32_t dx);
  int32_t HardDrop();
  int32_t Fall(uint32_t dwNow, bool bSoftDrop);
  int32_t FindLowestFullRow() const;
  int32_t RowsUntilLanding(int32_t nFromRow) const;

  uint32_t m_nState = BLOCKS_CREATED;
  std::string m_strTitle = "Blocks Down Game";
  BlocksView* m_pView;
  BlocksPiece m_Piece;
  BlocksGhost m_Ghost;
  int32_t m_nX = 0;
  int32_t m_nY = 0;
  int32_t m_nClearingRow = -1;
  int32_t m_arrNextKinds[3] = {PIECE_NONE, PIECE_NONE, PIECE_NONE};
  uint32_t m_dwRowCheckInterval = 100;
  uint32_t m_dwCollapseInterval = 100;
  BlocksView m_NullView;
};
