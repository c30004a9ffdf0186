/*
 * Writes the path chosen for every kind and side into a track, then compares the point and
 * duration at its end.
 */
#include "tabulon/app/fly_in_choice.h"

#include <gtest/gtest.h>

#include "tabulon/app/game_kinds.h"
#include "tabulon/board/board_types.h"

namespace {

// Where the eye lands for each kind and side moving first, with the board centre at x 800.
TEST(FlyInChoice, EveryKindLandsAtTheSeatOfTheSideMovingFirstOrAtTheBackgammonTable) {
  for (const GameKindMeaning& kind : TabulonGameKinds()) {
    for (int nSide : {0, 1}) {
      KeyAnimation track;
      WriteFlyInPath(track, ChooseFlyInPath(kind.nKind, nSide), 800);
      Vec3 end;
      // Evaluating at the full duration gives the landing point; the assertion stops the test
      // before an unset end is compared.
      ASSERT_TRUE(KeyAnimation::EvaluateVector(track.GetPositions(), track.GetDuration(), end));
      const bool bBackgammon = kind.nKind == GAME_TYPE_BACKGAMMON;
      // The two seats lie equally far from z 800: 800 + 2482 and 4082 - 800 are both 3282.
      const float fEndZ = bBackgammon ? 1932.0f : nSide == 0 ? -2482.0f : 4082.0f;
      EXPECT_EQ(end.x, 800) << "kind " << kind.nKind;
      EXPECT_EQ(end.y, bBackgammon ? 1812.0f : 2345.0f) << "kind " << kind.nKind;
      EXPECT_EQ(end.z, fEndZ) << "kind " << kind.nKind << " side " << nSide;
      EXPECT_EQ(track.GetDuration(), bBackgammon ? 3.5f : 3.0f);
    }
  }
}

}  // namespace
