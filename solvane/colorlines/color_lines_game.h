#pragma once
// ColorLines: balls on a 9 x 9 board; a ball travels along a free orthogonal path; five or
// more of one colour in a line, in any of four directions, leave the board and score.
#include <cstdint>
#include <vector>

#include "solvane/cellboard/cell_board.h"

// The cell flags of ColorLines.
constexpr uint32_t LINES_COLOR_MASK = 0xF;  // colour 1..10 of a ball or preview; 0 empty
constexpr uint32_t LINES_BALL = 0x10;
constexpr uint32_t LINES_NEXT = 0x20;  // a preview: empty for moves and paths
constexpr uint32_t LINES_SELECTED = 0x40;
constexpr uint32_t LINES_MOVING = 0x100;
constexpr uint32_t LINES_APPEARING = 0x200;
constexpr uint32_t LINES_REMOVING = 0x400;
constexpr uint32_t LINES_ANIMATION_MASK = 0xF00;  // the renderer clears these bits

class ColorLinesGame : public CellBoardGame {
 public:
  static constexpr int32_t BOARD_SIZE = 9;
  static constexpr int32_t START_BALLS = 10;
  static constexpr int32_t NEXT_BALLS = 3;
  static constexpr int32_t MAX_COLORS = 10;

  explicit ColorLinesGame(SoloHost& host);

  void MarkFinished() override;
  void NewGame() override;
  int32_t GetSolvingBonus() const override { return 5 * GetLevel(); }
  void AfterMove() override;
  bool CanAct(CellPos, int32_t nButton) const override { return nButton == 1; }
  void OnCellClick(CellPos pos, int32_t nButton) override;

  std::vector<int32_t> GetPath() const { return m_arrPath; }
  bool IsMoveTarget(CellPos pos) const;
  int32_t GetLevel() const;
  int32_t GetColors() const { return m_nColors; }
  int32_t GetMoves() const { return m_nMoves; }

  // Index sets of the maximal straight runs of five or more of one colour, in the order
  // the scoring counts them.
  bool FindLines(std::vector<std::vector<int32_t>>& arrLines) const;
  // Fills the path from source to destination, both included; false when there is none.
  bool FindPath(const BoardCell& source, const BoardCell& dest);

 private:
  int32_t PickFreeCell();
  bool PlaceNextBalls();
  void MoveBall(BoardCell& source, BoardCell& dest);
  void MarkLines(const std::vector<std::vector<int32_t>>& arrLines);
  int32_t ScoreLines(const std::vector<std::vector<int32_t>>& arrLines) const;
  void RevealNextBalls();
  std::vector<int32_t> Distances(const BoardCell& dest);

  std::vector<int32_t> m_arrPath;
  int32_t m_nColors = 5;
  int32_t m_nMoves = 0;
};
