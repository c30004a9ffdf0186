/*
 * Checks the cell board on a 9 x 9 grid: the mapping between positions and indexes, the order of
 * neighbours, the flag operations and the mask lookups of the game base class. The neighbour tests
 * compare whole lists, so a change of order fails them as surely as a missing cell. That order
 * matters to callers such as the ColorLines path search, which takes the first of equally near
 * neighbours.
 */
#include "solvane/cellboard/cell_board.h"

#include <gtest/gtest.h>

#include "solvane/solo/fake_solo_host.h"

namespace {

// Turns cell pointers into positions and keeps their order, so that lists can be compared by
// value.
std::vector<CellPos> Positions(const std::vector<BoardCell*>& arrCells) {
  std::vector<CellPos> arr;
  for (const BoardCell* p : arrCells) arr.push_back(p->GetPos());
  return arr;
}

TEST(CellBoard, CellsAreMadeRowByRowAndOffBoardPositionsFindNone) {
  CellBoard board(9, 9);
  EXPECT_EQ(board.GetCount(), 81);
  EXPECT_EQ(board.GetSize(), (CellPos{9, 9}));
  EXPECT_EQ(board.GetCell({8, 8})->GetIndex(), 80);
  EXPECT_EQ(board.GetCellAt(80)->GetPos(), (CellPos{8, 8}));
  // Index 10 is 1 * 9 + 1, so it lies at column 1 of row 1.
  EXPECT_EQ(board.GetCellAt(10)->GetPos(), (CellPos{1, 1}));
  EXPECT_EQ(board.GetCellAt(81), nullptr);
  EXPECT_EQ(board.GetCellAt(-1), nullptr);
  // These would compute the index of a cell on the next or previous row.
  for (CellPos pos : {CellPos{9, 0}, CellPos{-1, 1}, CellPos{0, 9}, CellPos{0, -1}})
    EXPECT_EQ(board.GetCell(pos), nullptr) << pos.x << "," << pos.y;
}

TEST(CellBoard, NeighboursComeInTheirFixedOrder) {
  CellBoard board(9, 9);
  std::vector<BoardCell*> arr;
  board.GetNeighbours4(0, arr);
  EXPECT_EQ(Positions(arr), (std::vector<CellPos>{{1, 0}, {0, 1}}));
  board.GetNeighbours4(board.GetCell({4, 4})->GetIndex(), arr);
  EXPECT_EQ(Positions(arr), (std::vector<CellPos>{{3, 4}, {5, 4}, {4, 3}, {4, 5}}));
  board.GetNeighbours8(0, arr);
  EXPECT_EQ(Positions(arr), (std::vector<CellPos>{{1, 0}, {0, 1}, {1, 1}}));
  board.GetNeighbours8(board.GetCell({4, 4})->GetIndex(), arr);
  EXPECT_EQ(Positions(arr),
            (std::vector<CellPos>{{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}));
  // Index 80 is the last corner {8, 8}, where the window is clipped to 2 x 2 and leaves three
  // cells.
  board.GetNeighbours8(80, arr);
  EXPECT_EQ(Positions(arr), (std::vector<CellPos>{{7, 7}, {8, 7}, {7, 8}}));
  // The vector still holds three cells from the call before, so this also shows that a bad index
  // empties it.
  board.GetNeighbours8(81, arr);
  EXPECT_TRUE(arr.empty());
}

TEST(BoardCell, FlagOperations) {
  BoardCell cell(2, 3, 29);
  // An empty mask asks for no bits, so even a cell without flags has them all.
  EXPECT_TRUE(cell.HasAll(0));
  cell.SetFlags(0x5);
  EXPECT_TRUE(cell.HasAll(0x5));
  // Bit 0x2 is missing from 0x5, and HasAll wants every bit of the mask, not just one.
  EXPECT_FALSE(cell.HasAll(0x7));
  EXPECT_TRUE(cell.HasNone(0x2));
  EXPECT_EQ(cell.GetMasked(0x6), 0x4u);
  cell.ClearFlags(0x1);
  EXPECT_EQ(cell.GetFlags(), 0x4u);
  // Assigning replaces the word: the 0x4 left from before is gone, where SetFlags would have given
  // 0x34.
  cell.AssignFlags(0x30);
  EXPECT_EQ(cell.GetFlags(), 0x30u);
  cell.ResetFlags();
  EXPECT_EQ(cell.GetFlags(), 0u);
}

// The smallest game that can be constructed on a board; NewGame does nothing, so the cells keep
// only the flags a test sets.
class MaskedGame : public CellBoardGame {
 public:
  MaskedGame(SoloHost& host, uint32_t dwMask) : CellBoardGame(host, 99, "test", {9, 9}, dwMask) {}
  void NewGame() override {}
  bool CanAct(CellPos, int32_t) const override { return false; }
  void OnCellClick(CellPos, int32_t) override {}
};

TEST(CellBoardGame, ActiveCellsAndFindingCellsByMask) {
  FakeSoloHost host;
  MaskedGame all(host, 0);
  EXPECT_TRUE(all.IsCellActive({0, 0}));
  EXPECT_TRUE(all.IsCellActive({8, 8}));
  EXPECT_FALSE(all.IsCellActive({9, 8}));
  EXPECT_FALSE(all.IsCellActive({-1, -1}));
  EXPECT_EQ(all.FindCell(0x8), nullptr);
  // The higher index is marked first, so finding 12 shows that index order decides and not the
  // order of marking.
  all.GetBoard()->GetCellAt(40)->SetFlags(0x8);
  all.GetBoard()->GetCellAt(12)->SetFlags(0x8);
  EXPECT_EQ(all.FindCell(0x8)->GetIndex(), 12);

  MaskedGame covered(host, 0x1);
  // Cells start with no flags, so under a mask of 0x1 none is active until that bit is set.
  EXPECT_FALSE(covered.IsCellActive({3, 3}));
  covered.GetBoard()->GetCell({3, 3})->SetFlags(0x1);
  EXPECT_TRUE(covered.IsCellActive({3, 3}));
}

}  // namespace
