#pragma once
// Sapper: 40 mines under a 16 x 16 board. The mines are laid at the first click, so that a
// first primary click opens a mine-free 3 x 3 block; the game is won when every safe cell
// is open and every mine carries a flag.
#include <cstdint>
#include <vector>

#include "solvane/cellboard/cell_board.h"

// The cell flags of Sapper.
constexpr uint32_t SAPPER_COVERED = 0x1;
constexpr uint32_t SAPPER_MINE = 0x2;
constexpr uint32_t SAPPER_FLAG = 0x4;         // only on covered cells
constexpr uint32_t SAPPER_FLAG_RIGHT = 0x10;  // set at the end on a flagged mine
constexpr uint32_t SAPPER_FLAG_WRONG = 0x20;  // set at the end on a flagged safe cell
constexpr uint32_t SAPPER_EXPLODED = 0x40;
constexpr uint32_t SAPPER_COUNT_MASK = 0xF00;  // mines among the eight neighbours, << 8
constexpr int32_t SAPPER_COUNT_SHIFT = 8;

// The interface window that reads "Press any key to continue..." over the revealed board.
constexpr int32_t WND_PRESS_ANY_KEY = 19;
// The camera's play mode after a won game.
constexpr int32_t CAMERA_PLAY_WON = 2;

class SapperGame : public CellBoardGame {
 public:
  static constexpr int32_t BOARD_SIZE = 16;
  static constexpr int32_t MINES = 40;
  static constexpr int32_t POINTS_OPEN = 3;
  static constexpr int32_t POINTS_FLAG = 10;
  static constexpr int32_t POINTS_UNFLAG = -15;

  explicit SapperGame(SoloHost& host, int32_t nSize = BOARD_SIZE, int32_t nMines = MINES);

  // Reveals mines and flags, computes the score and shows the "press any key" window.
  void MarkFinished() override;
  void Reset() override { m_bMinesPlaced = false; }
  void NewGame() override;
  int32_t GetSolvingBonus() const override { return m_nScore; }
  bool IsComplete() const override { return IsWon(); }
  bool CanAct(CellPos pos, int32_t nButton) const override;
  void OnCellClick(CellPos pos, int32_t nButton) override;

  bool IsWon() const;
  bool AreMinesPlaced() const { return m_bMinesPlaced; }
  int32_t GetMines() const { return m_nMines; }
  // The 3 x 3 block inside the board that holds the cell, row by row.
  std::vector<int32_t> GetSafeZone(int32_t nIndex) const;

 private:
  void PlaceMines(int32_t nExcluded);
  void CountMines(const std::vector<int32_t>& arrMines);
  void OpenCell(BoardCell& cell);
  void FloodOpen(BoardCell& start);
  void FlagCell(BoardCell& cell);
  void FinishIfWon();
  void RevealBoard();

  int32_t m_nMines;
  bool m_bMinesPlaced = false;
  int32_t m_nScore = 0;
};
