/*
 * Drives a BoardView through a ViewRig, one call of Frame per frame with a pick point or none and
 * the button state. The press tests compare the calls recorded by the rig's game, and the mouse
 * look settings, with a table; the others look at the marks' visibility, position and texture, and
 * at the geometry's figures. Each test makes its own rig, so nothing carries over.
 */
#include "tabulon/view/board_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tabulon/view/view_test_rig.h"

namespace {

// A frame of the press tests: the cell under the cursor ('A', 'B', 'C' or '-' for beside
// the board) and whether the button is held.
struct PressFrame {
  char cWhere;
  bool bHeld;
};

struct PressCase {
  const char* pszName;
  std::vector<PressFrame> arrFrames;
  std::vector<std::string> arrCalls;
  std::vector<bool> arrMouseLook;  // what the view set the mouse look to, in order
};

// A = (1, 0), B = (2, 0), C = (2, 1).
std::optional<std::pair<float, float>> Where(char c) {
  switch (c) {
    case 'A':
      return ChessCell(1, 0);
    case 'B':
      return ChessCell(2, 0);
    case 'C':
      return ChessCell(2, 1);
    // No point stands for a cursor beside the board.
    default:
      return std::nullopt;
  }
}

// Each case ends with the button up, as the test expects no press to be left. Repeats count: two
// held frames on B give two drags. Mouse look is recorded in held frames beside the board, so
// leaving A for two frames gives two cancels and two false values, while a press begun there gives
// true.
const PressCase PRESS_CASES[] = {
    {"press and release on one cell",
     {{'A', true}, {'A', true}, {'A', false}, {'A', false}},
     {"press 1,0", "click 1,0"},
     {}},
    {"drag over B and C, release on C",
     {{'A', true}, {'B', true}, {'B', true}, {'C', true}, {'C', false}},
     {"press 1,0", "drag 2,0 from 1,0", "drag 2,0 from 1,0", "drag 2,1 from 1,0", "cancel"},
     {}},
    {"dragging back onto the pressed cell still clicks it",
     {{'A', true}, {'B', true}, {'A', true}, {'A', false}},
     {"press 1,0", "drag 2,0 from 1,0", "click 1,0"},
     {}},
    {"leaving the board and coming back still clicks",
     {{'A', true}, {'-', true}, {'-', true}, {'A', true}, {'A', false}},
     {"press 1,0", "cancel", "cancel", "click 1,0"},
     {false, false}},
    {"a press beside the board turns the camera",
     {{'-', true}, {'-', true}, {'-', false}},
     {"cancel", "cancel"},
     {true, true}},
    {"a release beside the board ends the press",
     {{'A', true}, {'-', false}, {'A', false}},
     {"press 1,0"},
     {}},
    {"hovering does nothing", {{'A', false}, {'B', false}, {'-', false}}, {}, {}},
};

TEST(BoardViewPress, TurnsButtonFramesIntoCellOperations) {
  for (const PressCase& c : PRESS_CASES) {
    ViewRig rig;
    for (const PressFrame& frame : c.arrFrames) rig.Frame(Where(frame.cWhere), frame.bHeld);
    // Compares the whole list, so an extra, missing or reordered call fails the case.
    EXPECT_EQ(rig.m_game.m_arrCalls, c.arrCalls) << c.pszName;
    EXPECT_EQ(rig.m_arrMouseLook, c.arrMouseLook) << c.pszName;
    EXPECT_FALSE(rig.View().IsPressed()) << c.pszName;
  }
}

TEST(BoardViewPress, KeepsThePressedCellWhileOffTheBoard) {
  ViewRig rig;
  rig.Frame(Where('A'), true);
  rig.Frame(std::nullopt, true);
  EXPECT_TRUE(rig.View().IsPressed());
  EXPECT_EQ(rig.View().GetPressedCell(), (CellPos{1, 0}));
}

TEST(BoardViewMarks, TrackerFollowsTheMouseAndHidesOffTheBoard) {
  ViewRig rig;
  RenderMeshItem* pTracker = rig.View().GetTrackerMark();
  // Stops the test here, as the lines below dereference the pointer.
  ASSERT_NE(pTracker, nullptr);
  EXPECT_FALSE(pTracker->m_bVisible);
  rig.Frame(ChessCell(3, 5), false);
  EXPECT_TRUE(pTracker->m_bVisible);
  // Chess centres lie at 100 + 200 * index: column 3 gives 700 and row 5 gives 1100.
  EXPECT_EQ(pTracker->m_matWorld.m[12], 700);
  EXPECT_EQ(pTracker->m_matWorld.m[14], 1100);
  rig.Frame(std::nullopt, false);  // also while the view is busy or the other side moves
  EXPECT_FALSE(pTracker->m_bVisible);
}

TEST(BoardViewMarks, TrackerStaysDuringAPressOnlyWhereTheBoardTracks) {
  for (int nKind :
       {GAME_TYPE_CHESS, GAME_TYPE_REVERSI, GAME_TYPE_GO, GAME_TYPE_GOMOKU, GAME_TYPE_HALMA}) {
    ViewRig rig(nKind);
    rig.Frame(std::make_pair(150.0f, 150.0f), true);
    // The second frame is needed: the view places the tracker before it begins the press, so a
    // board that doesn't track hides it one frame later.
    rig.Frame(std::make_pair(150.0f, 150.0f), true);
    const bool bTracks = nKind == GAME_TYPE_CHESS || nKind == GAME_TYPE_HALMA;
    EXPECT_EQ(rig.View().GetTrackerMark()->m_bVisible, bTracks) << nKind;
  }
}

TEST(BoardViewMarks, SelectionMarkSitsOnTheSelectedCell) {
  ViewRig rig;
  // The click has to take effect on the board here, since the mark follows the board's selection.
  rig.m_game.m_bRecordOnly = false;
  RenderMeshItem* pMark = rig.View().GetSelectionMark();
  // Press and release over the same cell make one click; column 4 and row 1 put the mark at 900
  // and 300.
  rig.Frame(ChessCell(4, 1), true);
  rig.Frame(ChessCell(4, 1), false);  // e2 selected
  EXPECT_TRUE(pMark->m_bVisible);
  EXPECT_EQ(pMark->m_matWorld.m[12], 900);
  EXPECT_EQ(pMark->m_matWorld.m[14], 300);
  rig.View().ResetView();
  // ResetView hides the mark but leaves the game's selection alone; without this line the next
  // frame would show the mark again.
  rig.m_game.GetBoard().ClearSelection();
  rig.Frame(std::nullopt, false);
  EXPECT_FALSE(pMark->m_bVisible);
}

TEST(BoardViewMarks, ChainMarkSpinsOncePerFrameAndTakesHalmasActiveTexture) {
  ViewRig rig(GAME_TYPE_HALMA);
  BoardCell& cell = rig.m_game.GetBoard().CellAt(2, 2);
  rig.m_game.GetBoard().Select(cell.nIndex);
  // Sets the state by hand instead of playing a jump to reach it.
  cell.AddState(CELL_CHAIN);
  RenderMeshItem* pMark = rig.View().GetSelectionMark();
  // With the cursor off the board and the button up, these frames send the game no cell operation,
  // so selection and state stay as set.
  rig.Frame(std::nullopt, false);
  rig.Frame(std::nullopt, false);
  // Elements 8 and 0 hold the sine and cosine of the turn about the vertical axis, so atan2 gives
  // back the angle: two frames of 0.005 make 0.010.
  EXPECT_NEAR(std::atan2(pMark->m_matWorld.m[8], pMark->m_matWorld.m[0]), 0.010, 1e-5);
  // The spin must not move the mark off its cell.
  EXPECT_EQ(pMark->m_matWorld.m[12], 250);
  ASSERT_FALSE(pMark->m_arrTextures.empty());
  EXPECT_EQ(pMark->m_arrTextures[0]->GetName(), "txtr_cell_active_halma");
}

TEST(BoardView, ReportsTheGeometrysCentreAndExtent) {
  ViewRig rig(GAME_TYPE_GO);
  float fX, fZ;
  rig.View().GetBoardCenter(fX, fZ);
  EXPECT_EQ(fX, 600);
  EXPECT_EQ(fZ, 600);
  rig.View().GetBoardExtent(fX, fZ);
  EXPECT_EQ(fX, 1540);
  EXPECT_EQ(fZ, 1540);
}

TEST(BoardView, RefusesAGameKindWithoutGeometry) {
  ViewRig rig(GAME_TYPE_BACKGAMMON);
  EXPECT_FALSE(rig.View().CreateGeometry());
  EXPECT_EQ(rig.View().GetGeometry(), nullptr);
  // Update returns before it reads the button, so no press reaches the game.
  rig.Frame(ChessCell(1, 1), true);  // nothing to pick, nothing built: no crash
  EXPECT_TRUE(rig.m_game.m_arrCalls.empty());
}

}  // namespace
