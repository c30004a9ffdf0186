#pragma once

// The view of the six square-grid games: it picks the cell under the mouse each frame,
// turns presses, drags and releases of the select button into the game's cell operations,
// shows the tracker mark under the mouse and the selection mark on the game's selected
// cell, and runs the pieces through its BoardMarks.
//
// A press that began on a cell stays pending, with its cell, while the cursor is off the
// board; a press that began beside the board turns the camera instead.

#include <memory>
#include <vector>

#include "tabulon/session/game_view.h"
#include "tabulon/view/board_geometry.h"
#include "tabulon/view/board_marks.h"

class BoardInput;
class BoardViewHost;
class RenderGroup;
class RenderMeshItem;
class RenderResource;
class RoomResources;

class BoardView : public GameView {
 public:
  BoardView(BoardViewHost& host, BoardInput& input, RoomResources& resources, RenderGroup* pRoot);
  ~BoardView() override;

  bool CreateGeometry() override;
  void Build() override;
  void Update(float fSeconds) override;
  void GetBoardCenter(float& fX, float& fZ) const override;
  void GetBoardExtent(float& fX, float& fZ) const override;
  // Ends a press and hides the selection mark; motions of the old game are dropped.
  void ResetView() override;
  bool IsBusy() const override { return m_marks.IsBusy(); }
  void UpdateSelectionMark() override;
  TokenMotions* GetMotions() override { return &m_marks; }

  bool PickCell(CellPos& cell);
  void GetCellCenter(int nColumn, int nRow, float& fX, float& fZ) const;
  // Moves the mark over the cell (its height stays) and shows it.
  void PlaceMark(RenderMeshItem* pMark, CellPos cell);
  BoardMarks& GetMarks() { return m_marks; }
  const BoardGeometry* GetGeometry() const { return m_pGeometry.get(); }
  bool IsPressed() const { return m_bPressed; }
  CellPos GetPressedCell() const { return m_pressedCell; }
  RenderMeshItem* GetTrackerMark() const { return m_pTrackerMark; }
  RenderMeshItem* GetSelectionMark() const { return m_pSelectionMark; }

 private:
  void BeginPress(CellPos cell);
  void ReleasePress();
  void OnCellUnderMouse(CellPos cell, bool bHeld);
  void OnNoCellUnderMouse(bool bHeld);
  static void HideMark(RenderMeshItem* pMark);

  BoardViewHost& m_host;
  BoardInput& m_input;
  RoomResources& m_resources;
  RenderGroup* m_pRoot;
  std::unique_ptr<BoardGeometry> m_pGeometry;
  BoardMarks m_marks;
  bool m_bPressed = false;
  CellPos m_pressedCell;
  CellPos m_tracedCell;
  RenderMeshItem* m_pTrackerMark = nullptr;
  RenderMeshItem* m_pSelectionMark = nullptr;
  std::vector<RenderResource*> m_arrSelectionTextures;
};
