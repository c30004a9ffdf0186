// A thousand games of random clicks and drags at random frame lengths: the field is always
// full of resting pieces, every new piece replaces a removed one, and every game ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "arcadion/action/action_sounds.h"
#include "arcadion/gems/gems_fixture.h"

namespace {

bool IsRestingKind(int32_t nKind) {
  return (nKind >= 0 && nKind <= GEM_POT_EMPTY) || nKind == GEM_JOKER;
}

// The pieces a call into the game took away: the cells of the remove steps it queued and
// one per pot-fill step (a coin sliding into a pot). Steps that ended before the clock
// leave the queue before anything is queued, so the new steps are the last ones.
int64_t RemovedBy(const GemsGame& game, size_t nStepsBefore,
                  const std::vector<uint32_t>& arrEndsBefore) {
  const auto& arrSteps = game.GetQueue().GetSteps();
  size_t nKept = 0;
  for (uint32_t dwEnd : arrEndsBefore)
    nKept += static_cast<int32_t>(game.GetAnimClock() - dwEnd) > 0 ? 0 : 1;
  int64_t nRemoved = 0;
  for (size_t i = nKept; i < arrSteps.size(); ++i) {
    if (arrSteps[i].nType == ANIM_REMOVE)
      nRemoved += static_cast<int64_t>(arrSteps[i].arrMoves.size());
    if (arrSteps[i].nType == ANIM_POT_FILL) ++nRemoved;
  }
  EXPECT_LE(nKept, nStepsBefore);
  return nRemoved;
}

void ExpectFullField(const CellField& field) {
  for (int32_t y = 0; y < GEMS_HEIGHT; ++y)
    for (int32_t x = 0; x < GEMS_WIDTH; ++x) {
      const Cell& cell = field.CellAt(x, y);
      ASSERT_TRUE(IsRestingKind(cell.nKind)) << x << "," << y << " holds " << cell.nKind;
      ASSERT_EQ(cell.nValue, 0);
    }
}

TEST(GemsInvariants, RandomPlayKeepsTheFieldFullAndEndsEveryGame) {
  uint32_t nState = 28;
  auto Next = [&nState] { return nState = nState * 1103515245u + 12345u, nState >> 8; };
  int64_t nFrames = 0, nGems = 0, nPots = 0;
  for (int nGame = 0; nGame < 1000; ++nGame) {
    FakeActionHost host;
    host.m_fnRandom = [&Next] { return static_cast<int32_t>(Next() & 0x7FFF); };
    RecordingGemsView view;
    GemsGame game(host, &view);
    host.m_pStopOnGameOver = &game;
    game.Init();
    int64_t nDrawn = host.m_nRandomDraws, nRemoved = 0,
            nChecked = 0;  // the field is checked after each refill
    int nStep = 0;
    for (; nStep < 100000 && game.GetState() == GEMS_PLAYING; ++nStep) {
      const uint32_t r = Next();
      // Mostly a neighbour of the selection, as a player would aim; sometimes off the field.
      const CellPos ptSelected = game.GetSelected();
      const int32_t nSide = (r >> 4) % 2 ? 1 : -1;
      if (IsCell(ptSelected) && (r >> 5) % 5 < 3)
        view.m_ptPointer = (r >> 6) % 2 ? CellPos{ptSelected.x + nSide, ptSelected.y}
                                        : CellPos{ptSelected.x, ptSelected.y + nSide};
      else
        view.m_ptPointer = r % 13 == 0 ? NO_CELL : CellPos{int32_t(r % 10), int32_t((r >> 7) % 8)};
      host.m_Keys.SetDown(KEY_MOUSE_LEFT, (r >> 8) % 3 == 0);
      const size_t nBefore = game.GetQueue().GetSteps().size();
      std::vector<uint32_t> arrEnds;
      for (const GemsAnimStep& step : game.GetQueue().GetSteps()) arrEnds.push_back(step.dwEnd);
      const float fStep = 0.001f * static_cast<float>(1 + (r >> 9) % 1000);
      host.m_dwNow += static_cast<uint32_t>(fStep * 1000.0f);
      if ((r >> 20) % 2)
        game.OnKeyMessage();
      else
        game.Update(fStep);
      nRemoved += RemovedBy(game, nBefore, arrEnds);
      if (game.GetState() != GEMS_PLAYING) break;
      if (host.m_nRandomDraws != nDrawn + nChecked)
        ExpectFullField(game.GetField()), nChecked = host.m_nRandomDraws - nDrawn;
      ASSERT_EQ(host.m_nRandomDraws - nDrawn, nRemoved) << "game " << nGame << " step " << nStep;
    }
    ASSERT_NE(game.GetState(), GEMS_PLAYING) << "game " << nGame << " did not end";
    ASSERT_EQ(host.m_arrGameOvers.size(), 1u);
    nFrames += nStep;
    nGems += game.GetTally().GetGemsCollected();
    nPots += std::count(host.m_arrSounds.begin(), host.m_arrSounds.end(), SOUND_CASH);
  }
  EXPECT_GT(nGems, 5000) << "the games collected many gems in " << nFrames << " frames";
  EXPECT_GT(nPots, 50) << "and emptied pots";
}

}  // namespace
