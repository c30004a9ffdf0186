/*
 * Wraps a game and its fake host so that tests can address cells by index, queue the generator's
 * values and count cells by their flag bits.
 */
#pragma once
// Sapper on a scripted generator: the mines fall where the script says.
#include <gtest/gtest.h>

#include "solvane/sapper/sapper_game.h"
#include "solvane/solo/fake_solo_host.h"

struct SapperBoard {
  explicit SapperBoard(int32_t nSize = SapperGame::BOARD_SIZE, int32_t nMines = SapperGame::MINES)
      : m_Game(m_Host, nSize, nMines) {
    m_Game.NewGame();
  }
  BoardCell* Cell(int32_t nIndex) { return m_Game.GetBoard()->GetCellAt(nIndex); }
  CellPos Pos(int32_t nIndex) { return Cell(nIndex)->GetPos(); }
  void Click(int32_t nIndex, int32_t nButton) { m_Game.OnCellClick(Pos(nIndex), nButton); }
  // Values join the end of the script, after the constructor has already called NewGame, so they
  // can only serve draws made later.
  void ScriptMines(std::initializer_list<int32_t> arrMines) {
    for (int32_t n : arrMines) m_Host.m_arrScript.push_back(static_cast<uint32_t>(n));
  }
  void ScriptMineRange(int32_t nFirst, int32_t nCount) {
    for (int32_t n = nFirst; n < nFirst + nCount; ++n)
      m_Host.m_arrScript.push_back(static_cast<uint32_t>(n));
  }
  int32_t Count(uint32_t dwMask) {
    int32_t n = 0;
    for (int32_t i = 0; i < m_Game.GetBoard()->GetCount(); ++i) n += Cell(i)->HasAll(dwMask);
    return n;
  }
  int32_t CountOf(int32_t nIndex) {
    return static_cast<int32_t>(Cell(nIndex)->GetMasked(SAPPER_COUNT_MASK) >> SAPPER_COUNT_SHIFT);
  }

  // Must stay above the game, which is constructed with it.
  FakeSoloHost m_Host;
  SapperGame m_Game;
};
