/*
 * Plays the game through its public calls on a fake host and checks scores, effects, hints and the
 * end of the game. Most tests skip NewGame and place a few tiles by index, so which tiles match
 * follows from the fixed tile order: 0 to 3 are one group, 4 to 7 the next. The host's and the
 * recorder's lists then show what each click caused, in order.
 */
#include "solvane/mahjong/mahjong_game.h"

#include <gtest/gtest.h>

#include "solvane/solo/fake_solo_host.h"

namespace {

// Keeps the effects in call order, so a test can check which tile of a pair was reported first.
class RecordingEffects : public MahjongEffects {
 public:
  void StartTileEffect(int32_t nTile, int32_t nEffect) override {
    m_arr.push_back({nTile, nEffect});
  }
  std::vector<std::pair<int32_t, int32_t>> m_arr;
};

// A game whose tiles are laid by hand in one row far apart, each free.
struct HandGame {
  HandGame() { game.SetEffects(&effects); }
  void Put(int32_t nTile, int32_t x, int32_t y = 2, int32_t z = 0) {
    game.GetBoard().GetTile(nTile)->Place({x, y, z});
  }
  FakeSoloHost host;
  RecordingEffects effects;
  // Declared after the host, because members are built in order and the game draws its layout
  // number from the host while it is being constructed.
  MahjongGame game{host};
};

TEST(MahjongGame, TheFirstDrawNamesTheLayoutAndTheTitleShowsItUnsigned) {
  FakeSoloHost host;
  // 4294967295 is 38 * 113025455 + 5, so layout 5 is played. Read as a signed number it would be
  // -1, and the title would show that.
  host.m_arrScript = {4294967295u};
  MahjongGame game(host);
  EXPECT_EQ(game.GetName(), "Mahjong layout #4294967295");
  EXPECT_EQ(game.GetKind(), 27u);
  EXPECT_EQ(game.GetHintsLeft(), 3);
  EXPECT_EQ(host.m_nDraws, 1);
  game.NewGame();
  std::vector<uint32_t> arrMasks;
  ReadMahjongLayout(5, arrMasks);
  const std::vector<TilePosition> arrLayout = MahjongPositions(arrMasks);
  for (int32_t i = 0; i < 144; ++i) {
    const TilePosition p = game.GetBoard().GetTile(i)->GetPosition();
    EXPECT_NE(std::find(arrLayout.begin(), arrLayout.end(), p), arrLayout.end()) << "layout 5";
  }
}

// The second click on 120 takes it back for -1. Then 120 with 124 is a flower with a season, which
// costs 10 and deselects both; 123 with 120 are two flowers and earn 50.
TEST(MahjongGame, ClicksSelectTakeBackMismatchAndRemovePairs) {
  HandGame g;
  g.Put(120, 2);   // flower_1
  g.Put(123, 6);   // flower_4
  g.Put(124, 10);  // season_1
  g.game.OnTileClick(120);
  EXPECT_TRUE(g.game.GetBoard().GetTile(120)->IsSelected());
  g.game.OnTileClick(120);
  EXPECT_FALSE(g.game.GetBoard().GetTile(120)->IsSelected());
  g.game.OnTileClick(120);
  g.game.OnTileClick(124);
  EXPECT_FALSE(g.game.GetBoard().GetTile(120)->IsSelected());
  EXPECT_FALSE(g.game.GetBoard().GetTile(124)->IsSelected());
  g.game.OnTileClick(123);
  g.game.OnTileClick(120);
  EXPECT_FALSE(g.game.GetBoard().GetTile(120)->IsPresent());
  EXPECT_FALSE(g.game.GetBoard().GetTile(123)->IsPresent());
  EXPECT_EQ(g.host.m_arrScores, (std::vector<int32_t>{-1, -10, 50}));
  using E = std::pair<int32_t, int32_t>;
  // The tile clicked last comes first in each pair of effects: 124 before 120 for the mismatch,
  // 120 before 123 for the match.
  EXPECT_EQ(g.effects.m_arr, (std::vector<E>{{124, 2}, {120, 2}, {120, 1}, {123, 1}}));
}

TEST(MahjongGame, HintsCostAHundredAndStayUntilAHintedTileIsRemoved) {
  HandGame g;
  g.Put(0, 2);  // bamboo_1 x3
  g.Put(1, 6);
  g.Put(2, 10);
  g.Put(3, 22);
  g.Put(4, 14);  // bamboo_2 x2
  g.Put(5, 18);
  g.game.ShowHint();
  std::vector<int32_t> arr;
  ASSERT_TRUE(g.game.GetHintTiles(arr));
  EXPECT_EQ(arr, (std::vector<int32_t>{5, 4}));
  EXPECT_EQ(g.game.GetHintsLeft(), 2);
  g.game.ShowHint();  // one is on show: nothing
  EXPECT_EQ(g.game.GetHintsLeft(), 2);
  // Tiles 0 and 1 are not in the hint {5, 4}, so it survives their removal. Taking 5 and 4 empties
  // it, and the next ShowHint can charge again, for the pair 2 and 3.
  g.game.OnTileClick(0);
  g.game.OnTileClick(1);
  EXPECT_TRUE(g.game.GetHintTiles(arr)) << "a pair outside the hint leaves it";
  g.game.OnTileClick(5);
  g.game.OnTileClick(4);
  EXPECT_FALSE(g.game.GetHintTiles(arr));
  g.game.ShowHint();
  EXPECT_EQ(g.game.GetHintsLeft(), 1);
  EXPECT_EQ(g.host.m_arrScores, (std::vector<int32_t>{-100, 50, 50, -100}));
}

// Tile 0 lies under a lone bamboo_2 when the hint is given, so the hint leaves it out.
TEST(MahjongGame, RemovingAPairWithOnlyTheFirstTileHintedClearsTheHint) {
  HandGame g;
  g.Put(0, 2);
  g.Put(6, 2, 2, 1);
  g.Put(1, 6);
  g.Put(2, 10);
  g.Put(3, 14);
  g.game.ShowHint();
  std::vector<int32_t> arr;
  g.game.GetHintTiles(arr);
  ASSERT_EQ(arr, (std::vector<int32_t>{3, 2, 1}));
  // Removed through the board and not by a click, so tile 0 comes free without a score or a change
  // to the hint list.
  g.game.GetBoard().RemoveTile(6);
  g.game.OnTileClick(3);
  // The pair is 0 and 3, and only 3 is in the list. Tiles 2 and 1 still match, so a second hint
  // can follow and leaves one.
  g.game.OnTileClick(0);
  EXPECT_FALSE(g.game.GetHintTiles(arr));
  g.game.ShowHint();
  EXPECT_TRUE(g.game.GetHintTiles(arr)) << "a new hint can be asked for";
  EXPECT_EQ(g.game.GetHintsLeft(), 1);
}

TEST(MahjongGame, NoHintWithoutHintsLeftOrWithoutAPair) {
  HandGame g;
  g.Put(0, 2);
  g.Put(4, 6);
  g.game.ShowHint();
  EXPECT_EQ(g.game.GetHintsLeft(), 3) << "no free pair";
  g.Put(1, 10);
  // Only the first round charges. The hint it shows is never used up, so the other two calls
  // return early and two hints are left.
  for (int32_t n = 0; n < 3; ++n) {
    g.game.ShowHint();
    g.game.OnTileClick(1);
    g.game.OnTileClick(1);  // a take-back removes nothing, so the hint stays
  }
  EXPECT_EQ(g.game.GetHintsLeft(), 2);
  HandGame h;
  h.Put(0, 2);
  h.Put(1, 6);
  h.Put(2, 10);
  h.Put(3, 14);
  for (int32_t n = 0; n < 3; ++n) {
    h.game.ShowHint();
    std::vector<int32_t> arr;
    h.game.GetHintTiles(arr);
    h.game.OnTileClick(arr[0]);
    h.game.OnTileClick(arr[1]);
    // Tile n goes back to x = 2 + 4n, its starting place, so each round begins with the same four
    // tiles.
    h.Put(arr[0], 2 + 4 * arr[0]);  // back on the board for the next round
    h.Put(arr[1], 2 + 4 * arr[1]);
  }
  h.game.ShowHint();
  EXPECT_EQ(h.game.GetHintsLeft(), 0);
  EXPECT_EQ(h.host.Total(), 3 * (-100 + 50)) << "the score may go below zero on the way";
}

TEST(MahjongGame, TheEndCheckFinishesSolvedOnlyWhenTheBoardIsEmpty) {
  HandGame g;
  g.Put(0, 2);
  g.Put(1, 6);
  g.game.CheckForMoves();
  EXPECT_FALSE(g.game.IsFinished());
  g.game.OnTileClick(0);
  g.game.OnTileClick(1);
  // AfterAction runs the same end check as CheckForMoves, now on an empty board.
  g.game.AfterAction();
  EXPECT_TRUE(g.game.IsFinished());
  EXPECT_TRUE(g.game.IsSolved());
  EXPECT_EQ(g.game.GetSolvingBonus(), 500);
  EXPECT_EQ(g.host.m_arrGameOvers, (std::vector<uint32_t>{0}));

  // Tiles 0 and 4 belong to different groups, so the game finishes with both still present and no
  // bonus.
  HandGame stuck;
  stuck.Put(0, 2);
  stuck.Put(4, 6);
  stuck.game.CheckForMoves();
  EXPECT_TRUE(stuck.game.IsFinished());
  EXPECT_FALSE(stuck.game.IsSolved());
  EXPECT_EQ(stuck.game.GetSolvingBonus(), 0);
}

}  // namespace
