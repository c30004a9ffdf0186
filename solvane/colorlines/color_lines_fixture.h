#pragma once
// ColorLines on a scripted generator, with boards laid out by hand.
#include <gtest/gtest.h>

#include <string>

#include "solvane/colorlines/color_lines_game.h"
#include "solvane/solo/fake_solo_host.h"

struct ColorLinesBoard {
  BoardCell* Cell(int32_t x, int32_t y) { return m_Game.GetBoard()->GetCell({x, y}); }
  void Ball(int32_t x, int32_t y, uint32_t nColor) { Cell(x, y)->AssignFlags(nColor | LINES_BALL); }
  void Preview(int32_t x, int32_t y, uint32_t nColor) {
    Cell(x, y)->AssignFlags(nColor | LINES_NEXT);
  }
  int32_t Count(uint32_t dwMask) {
    int32_t n = 0;
    for (int32_t i = 0; i < m_Game.GetBoard()->GetCount(); ++i)
      n += m_Game.GetBoard()->GetCellAt(i)->HasAll(dwMask) ? 1 : 0;
    return n;
  }
  // The renderer's part of a move: the animation ends and the move is completed.
  void FinishAnimations() {
    for (int32_t i = 0; i < m_Game.GetBoard()->GetCount(); ++i)
      m_Game.GetBoard()->GetCellAt(i)->ClearFlags(LINES_ANIMATION_MASK);
  }
  void Move(CellPos from, CellPos to) {
    m_Game.OnCellClick(from, 1);
    m_Game.OnCellClick(to, 1);
    FinishAnimations();
    m_Game.AfterMove();
  }
  // Moves made on an empty board, so that the move count grows without runs.
  void PlayEmptyMoves(int32_t nMoves) {
    for (int32_t n = 0; n < nMoves; ++n) {
      for (int32_t i = 0; i < m_Game.GetBoard()->GetCount(); ++i)
        m_Game.GetBoard()->GetCellAt(i)->ResetFlags();
      m_Game.AfterMove();
    }
    for (int32_t i = 0; i < m_Game.GetBoard()->GetCount(); ++i)
      m_Game.GetBoard()->GetCellAt(i)->ResetFlags();
    m_Host.m_arrScores.clear();
  }

  FakeSoloHost m_Host;
  ColorLinesGame m_Game{m_Host};
};

class ColorLinesTest : public ::testing::Test, public ColorLinesBoard {};
