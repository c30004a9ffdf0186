// Index: the board items of each geometry kind · the two cell marks · the pieces of each game.
#include "tabulon/view/board_scene.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/room/scene_builder.h"
#include "engine/scene/item_getters.h"
#include "tabulon/board/board_types.h"
#include "tabulon/view/board_geometry.h"
#include "tabulon/view/board_marks.h"

namespace {

// Sets up what is drawn for a board: cells, frame and two cell marks by geometry kind, and a
// description of the pieces by game kind. BuildBoardItems runs the builder of the kind, which adds
// meshes under the root and leaves the marks group in the shared BoardSceneItems; the two marks
// then go into that group, so the builder must come first. DescribeTokenSet is independent of this
// and fills in a table entry. Both functions return false for a kind they don't know.
constexpr uint32_t BOARD_EFFECT_FLAGS = 2;
constexpr const char* MARKS_GROUP_NAME = "GroupBoardMarks";

using SubsetTextures = std::initializer_list<std::pair<int, const char*>>;

// One mesh item of the board; the textures are by subset index (a subset without one
// keeps the texture bound before it).
void AddBoardMesh(RoomResources& resources, RenderGroup* pRoot, const char* pszMesh,
                  uint32_t nSubsets, SubsetTextures textures,
                  const char* pszTechnique = "RenderBoardCommon") {
  RenderMeshItem* pItem = GetMeshItem(pRoot, "");
  pItem->SetTechnique(pszTechnique, BOARD_EFFECT_FLAGS);
  pItem->m_pMesh = resources.GetMesh(pszMesh);
  pItem->m_nSubsets = nSubsets;
  // Subsets may be skipped here, but a subset that needs another texture than the one before it
  // must be listed.
  for (const auto& [nSubset, pszTexture] : textures)
    pItem->SetTexture(resources.GetTexture(pszTexture), nSubset);
}

// The marks group goes between cells and frame, so that the marks draw over the cells.
void BuildCheckeredBoard(RoomResources& r, RenderGroup* pRoot, BoardSceneItems& items) {
  // Each colour is a mesh of 32 cells, half of the 64; the texture given to subset 0 carries
  // through the other 31.
  AddBoardMesh(r, pRoot, "BoardGames/Chess_Checks_White", 32, {{0, "txtr_cell_whitewood1"}});
  AddBoardMesh(r, pRoot, "BoardGames/Chess_Checks_Black", 32, {{0, "txtr_cell_blackwood1"}});
  items.pMarksGroup = GetRenderItem(pRoot, MARKS_GROUP_NAME);
  // Ten of the 14 subsets name a texture. Subset 2 carries on with that of 1, and subsets 4 to 6
  // with that of 3, so taking out the entry for 3 would turn 3 to 6 dark.
  AddBoardMesh(r, pRoot, "BoardGames/Chess_Board_Frame", 14,
               {{0, "txtr_token_whitewood1"},
                {1, "txtr_token_blackwood1"},
                {3, "txtr_token_whitewood1"},
                {7, "txtr_token_blackwood1"},
                {8, "txtr_token_whitewood1"},
                {9, "txtr_token_blackwood1"},
                {10, "txtr_table_wood"},
                {11, "txtr_token_whitewood1"},
                {12, "txtr_token_blackwood1"},
                {13, "txtr_table_wood"}});
}

// All 64 cells share the one texture set on subset 0. In the frame, subsets 0 to 3 are light and 4
// to 7 dark.
void BuildReversiBoard(RoomResources& r, RenderGroup* pRoot, BoardSceneItems& items) {
  AddBoardMesh(r, pRoot, "BoardGames/Reversi_Checks", 64, {{0, "txtr_tissue"}});
  items.pMarksGroup = GetRenderItem(pRoot, MARKS_GROUP_NAME);
  AddBoardMesh(r, pRoot, "BoardGames/Reversi_Board_Frame", 8,
               {{0, "txtr_token_whitewood1"}, {4, "txtr_token_blackwood1"}});
}

// The cells are a single subset here, so one cell can't be given a texture of its own. Frame
// subsets 0 and 1 are dark, 2 and 3 light.
void BuildGoBoard(RoomResources& r, RenderGroup* pRoot, BoardSceneItems& items) {
  AddBoardMesh(r, pRoot, "BoardGames/Go_Checks", 1, {{0, "txtr_cell_whitewood1"}});
  items.pMarksGroup = GetRenderItem(pRoot, MARKS_GROUP_NAME);
  AddBoardMesh(r, pRoot, "BoardGames/Go_Board_Frame", 4,
               {{0, "txtr_token_blackwood1"}, {2, "txtr_token_whitewood1"}});
}

void BuildGomokuBoard(RoomResources& r, RenderGroup* pRoot, BoardSceneItems& items) {
  AddBoardMesh(r, pRoot, "BoardGames/Gomoku_Checks", 1, {{0, "txtr_white_stone2"}});
  items.pMarksGroup = GetRenderItem(pRoot, MARKS_GROUP_NAME);
  AddBoardMesh(r, pRoot, "BoardGames/Gomoku_Board_Frame", 2,
               {{0, "txtr_black_stone1"}, {1, "txtr_brown_marble1"}});
}

// Here the marks group is made last, after the frame and the ornament, so that the marks draw over
// the ornament as well as the cells.
void BuildHalmaBoard(RoomResources& r, RenderGroup* pRoot, BoardSceneItems& items) {
  AddBoardMesh(r, pRoot, "BoardGames/Halma_10x10_Checks", 1, {{0, "txtr_cell_whitewood1"}});
  AddBoardMesh(r, pRoot, "BoardGames/Halma_10x10_Board_Frame", 4, {{0, "txtr_token_whitewood1"}});
  AddBoardMesh(r, pRoot, "BoardGames/Halma_Board_Ornament", 4, {{0, "txtr_ornament_halma"}},
               "RenderCellTracker");
  items.pMarksGroup = GetRenderItem(pRoot, MARKS_GROUP_NAME);
  // The order matters: BoardView takes index 0 for a normal selection and index 1 for a piece in a
  // jump chain. The other builders leave the list empty, which tells the view to keep the texture
  // the mark was built with.
  items.arrSelectionTextures = {r.GetTexture("txtr_cell_selected_halma"),
                                r.GetTexture("txtr_cell_active_halma")};
}

// Holds string literals, so the pointers stay valid for the whole run. There is no technique for
// the selection mark because BuildBoardItems uses the same one for all kinds.
struct MarkLook {
  const char* pszTrackerTechnique;
  const char* pszTrackerTexture;
  const char* pszSelectionTexture;
};

MarkLook MarkLookOf(int nGeometryKind) {
  switch (nGeometryKind) {
    case GEOMETRY_REVERSI:
      return {"RenderCellSelect", "txtr_cell_tracking_reversi", "txtr_cell_selected_reversi"};
    case GEOMETRY_GO:
      return {"RenderCellSelect", "txtr_cell_tracking_go", "txtr_cell_selected_go"};
    case GEOMETRY_GOMOKU:
      return {"RenderCellSelect", "txtr_cell_tracking_gomoku", "txtr_cell_selected_gomoku"};
    // Halma is the one kind whose tracker is drawn with a technique other than that of the
    // selection mark.
    case GEOMETRY_HALMA:
      return {"RenderCellTracker", "txtr_cell_tracking_halma", "txtr_cell_selected_halma"};
    // Serves the checkered board; BuildBoardItems has already turned away unknown kinds before it
    // asks for a look.
    default:
      return {"RenderCellSelect", "txtr_cell_tracking", "txtr_cell_selected"};
  }
}

// Makes a one-subset item in the marks group. The mesh is passed in because both marks of a board
// share it.
RenderMeshItem* AddMark(RoomResources& r, RenderGroup* pGroup, RenderResource* pMesh,
                        const char* pszTechnique, const char* pszTexture) {
  RenderMeshItem* pMark = GetMeshItem(pGroup, "");
  pMark->SetTechnique(pszTechnique, BOARD_EFFECT_FLAGS);
  pMark->m_pMesh = pMesh;
  pMark->m_nSubsets = 1;
  pMark->SetTexture(r.GetTexture(pszTexture), 0);
  // A mark has no cell yet, so it stays hidden until BoardView::PlaceMark moves it to one.
  pMark->m_bVisible = false;
  return pMark;
}

}  // namespace

bool BuildBoardItems(int nGeometryKind, RoomResources& r, RenderGroup* pRoot,
                     BoardSceneItems& items) {
  switch (nGeometryKind) {
    case GEOMETRY_CHECKERED:
      BuildCheckeredBoard(r, pRoot, items);
      break;
    case GEOMETRY_REVERSI:
      BuildReversiBoard(r, pRoot, items);
      break;
    case GEOMETRY_GO:
      BuildGoBoard(r, pRoot, items);
      break;
    case GEOMETRY_GOMOKU:
      BuildGomokuBoard(r, pRoot, items);
      break;
    case GEOMETRY_HALMA:
      BuildHalmaBoard(r, pRoot, items);
      break;
    default:
      // Leaves before anything is added to the root, so a caller can treat false as an untouched
      // scene.
      return false;
  }
  // The mark has to fit the cell size of the board. Chess cell centres, for example, lie 200 apart
  // (column 3 at 700, column 4 at 900), so the checkered board takes the 200x200 mesh.
  const bool bLarge = nGeometryKind == GEOMETRY_CHECKERED || nGeometryKind == GEOMETRY_REVERSI;
  RenderResource* pMesh =
      r.GetMesh(bLarge ? "BoardGames/Check_Selected_200x200" : "BoardGames/Check_Selected_100x100");
  const MarkLook look = MarkLookOf(nGeometryKind);
  items.pTrackerMark =
      AddMark(r, items.pMarksGroup, pMesh, look.pszTrackerTechnique, look.pszTrackerTexture);
  // For halma this is the same texture as arrSelectionTextures[0], so the mark looks the same
  // before and after the view first sets it from the list.
  items.pSelectionMark =
      AddMark(r, items.pMarksGroup, pMesh, "RenderCellSelect", look.pszSelectionTexture);
  return true;
}

// Goes by game kind, not geometry kind, since the six games share five geometries. The values are
// matched to the fields of TokenSetDesc by position, so a change in the order of its fields must
// be followed in all six entries. An unknown kind leaves desc as it was.
bool DescribeTokenSet(int nGameKind, TokenSetDesc& desc) {
  switch (nGameKind) {
    case GAME_TYPE_CHESS:
      desc = {"BoardGames/Chess_Piece_", {"King", "Queen", "Rook", "Bishop", "Knight", "Pawn"},
              "txtr_token_whitewood1",   "txtr_token_blackwood1",
              "txtr_wood_reflection",    "RenderChessTokenCommon",
              "RenderChessTokenAlpha",   true,
              {"1", "2", "3", "4"}};
      return true;
    case GAME_TYPE_CHECKERS:
      desc = {"BoardGames/Checkers_Piece_",
              {"Men", "Tower"},
              "txtr_token_whitewood1",
              "txtr_token_blackwood1",
              "",
              "RenderCheckersTokenCommon",
              "RenderChessTokenAlpha",
              true,
              {"3"}};
      return true;
    // The two sides differ by mesh name, KegBlue and KegRed, so both can have the same texture.
    // Gomoku does likewise with its Cross and Nought.
    case GAME_TYPE_HALMA:
      desc = {"BoardGames/Halma_Piece_",
              {"KegBlue", "KegRed"},
              "txtr_token_whitewood1",
              "txtr_token_whitewood1",
              "",
              "RenderHalmaTokenCommon",
              "RenderReversiTokenAlpha",
              true,
              {"keg"}};
      return true;
    // One shape serves both sides, so here the two textures must differ to tell them apart; the
    // same holds for reversi.
    case GAME_TYPE_GO:
      desc = {"BoardGames/Go_Piece_", {"Stone"}, "txtr_white_stone2",
              "txtr_black_stone2",    "",        "RenderGoTokenCommon",
              "RenderGoTokenAlpha",   true,      {"stone"}};
      return true;
    case GAME_TYPE_REVERSI:
      desc = {"BoardGames/Reversi_Piece_",
              {"Coin"},
              "txtr_white_stone1",
              "txtr_black_stone1",
              "txtr_stone_reflection",
              "RenderReversiTokenCommon",
              "RenderReversiTokenAlpha",
              false,
              {"coin", "coin"}};
      return true;
    case GAME_TYPE_GOMOKU:
      desc = {"BoardGames/Moku_Piece_", {"Cross", "Nought"},
              "txtr_white_stone3",      "txtr_white_stone3",
              "txtr_stone_reflection",  "RenderGomokuTokenCommon",
              "RenderGomokuTokenAlpha", true,
              {"cross", "nought"}};
      return true;
    default:
      return false;
  }
}
