/*
 * Checks how a SessionViewHost passes a view's requests on to a real Game: the poll for a pending
 * promotion, the way to the grid game and the random draw for looks. Two callbacks stand in for
 * the outside, one giving the draw and one the player's answer, so a test changes a field and
 * polls again to play a choice. The fixture starts its tests with a promotion already pending.
 */
#include "tabulon/view/session_view_host.h"

#include <gtest/gtest.h>

#include "tabulon/grid/grid_game.h"
#include "tabulon/session/session_fakes.h"

namespace {

// An offline chess session whose white pawn reaches the last row; the view's host asks
// the promotion seam each frame until it answers.
struct PromotionFixture : ::testing::Test {
  void SetUp() override {
    lobby.m_bNetMode = false;
    game.SetLobby(&lobby);
    game.SetInterface(&ui);
    game.SetViewFactory(&FakeView::Make);
    ASSERT_TRUE(game.CreateGame(GameSetup(GAME_TYPE_CHESS, MODE_OFFLINE, 0, 7, 1)));
    game.StartPlay();
    chess = static_cast<GridGame*>(game.GetBoardGame());
    ASSERT_TRUE(chess->LoadPosition("4k3/P7/8/8/8/8/8/4K3 0 - -"));
    // The pawn on a7 is cell 0,6: the first click picks it, the second sends it to 0,7.
    chess->OnCellClick(0, 6);
    chess->OnCellClick(0, 7);
    // The fake's motion count is zeroed by hand, so the session can be told that the pawn's motion
    // is over.
    static_cast<FakeView&>(*game.GetView()).m_nMotions = 0;
    game.OnMotionsEnded();
  }

  FakeLobby lobby;
  FakeInterface ui;
  Game game;
  GridGame* chess = nullptr;
  // 0 means no choice yet; polling with it leaves the promotion pending.
  int nAnswer = 0;
  int nAsked = 0;
  // Declared after game, since members are built in declaration order and the host is handed game.
  SessionViewHost host{game, [] { return 0; },
                       [this] {
                         ++nAsked;
                         return nAnswer;
                       }};
};

TEST_F(PromotionFixture, WaitsForTheChoiceAndThenPromotesToIt) {
  EXPECT_EQ(ui.m_arrOpened, std::vector<int>{WND_PROMOTION});
  EXPECT_TRUE(game.IsPromotionPending());
  EXPECT_EQ(game.GetMoverColour(), COLOUR_WHITE);
  host.UpdatePromotion();
  EXPECT_TRUE(game.IsPromotionPending());
  nAnswer = 'N';
  host.UpdatePromotion();
  EXPECT_FALSE(game.IsPromotionPending());
  // Cell 56 is 7 * 8 + 0, the pawn's target 0,7.
  EXPECT_EQ(chess->GetBoard().TokenAt(ToCell(56))->GetLetter(), 'N');
  EXPECT_EQ(game.GetMoverColour(), COLOUR_BLACK);
  EXPECT_EQ(game.GetPlyCount(), 2);  // the pawn's move and the choice
  host.UpdatePromotion();
  EXPECT_EQ(nAsked, 2);  // nothing pending: the seam is not asked
}

TEST_F(PromotionFixture, ANewGameDropsAPendingPromotion) {
  game.StartGame();
  EXPECT_FALSE(game.IsPromotionPending());
  // With an answer ready, nAsked staying 0 shows that the pending state is checked before the
  // callback is used.
  nAnswer = 'Q';
  host.UpdatePromotion();
  EXPECT_EQ(nAsked, 0);
}

TEST(SessionViewHost, ReachesTheSessionsGridGameOnly) {
  Game game;
  ASSERT_TRUE(game.CreateGame(GameSetup(GAME_TYPE_BACKGAMMON, MODE_OFFLINE, 0, 7, 1)));
  SessionViewHost host(
      game, [] { return 0x12345; }, nullptr);
  EXPECT_EQ(host.GetGridGame(), nullptr);
  EXPECT_EQ(host.GetGameKind(), GAME_TYPE_BACKGAMMON);
  // 0x12345 & 0x7FFF drops bit 16 and leaves 0x2345.
  EXPECT_EQ(host.DrawLookRandom(), 0x2345);  // 15 bits, as the Windows generator gives
}

}  // namespace
