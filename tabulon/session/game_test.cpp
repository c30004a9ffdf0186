/*
 * Tests the session on its own, from the seed shuffle and the reading of a setup record to a
 * restart, the seat coding and whole offline turns. ChessSetup gives the record that most of these
 * tests start from and then vary. CreateGame builds the players and the board, StartPlay sets the
 * clock going, and moves are entered as two cell clicks. A turn is complete only after
 * OnMotionsEnded, with or without a view.
 */
#include "tabulon/session/game.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/netplay/seat_coding.h"
#include "engine/setup/setup_record.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/session/session_fakes.h"

namespace {

// The mode and first mover are not checked here, so tests can pass values that CreateGame has to
// replace or refuse.
SetupRecord ChessSetup(uint32_t nMode, uint8_t nFirst) {
  SetupRecord setup;
  setup.nGameKind = GAME_TYPE_CHESS;
  setup.nMode = nMode;
  setup.nFirstShooter = nFirst;
  SetupRecord::SetName(setup.szSide0Name, "Ann");
  SetupRecord::SetName(setup.szSide1Name, "Bob");
  SetupRecord::SetName(setup.szWatcherName, "Watcher");
  setup.nSecondsPerGame = 300;
  setup.nGameId = 0x12345678;
  std::iota(std::begin(setup.arrSeeds), std::end(setup.arrSeeds), 100u);
  return setup;
}

// The seed has 13 set bits, so 13 generator steps lead to x = 2597, and 2597 mod 10 gives 7
// passes. Of the seeds 100 to 123 only 102 is missing from the result: x overwrites whatever the
// passes have brought to the front, not the original first seed.
TEST(GameSeeds, ShuffleIsFixedForBothClients) {
  Game game;
  std::vector<uint32_t> seeds(24);
  std::iota(seeds.begin(), seeds.end(), 100u);
  game.SetSeeds(seeds);
  game.ShuffleSeeds(0x12345678);
  // Worked out by hand from the steps (an LCG per set bit, x mod 10 passes, x first).
  EXPECT_EQ(game.GetSeeds(),
            (std::vector<uint32_t>{2597, 115, 118, 107, 103, 108, 114, 120, 112, 116, 101, 121,
                                   105,  106, 117, 109, 122, 104, 113, 100, 110, 123, 111, 119}));
}

// Seed 0 has no set bits and leaves x at 0, while 260 mod 10 is 0 as well. Neither moves a seed,
// yet x still takes the first place.
TEST(GameSeeds, SeedWithoutPassesStillReplacesTheFirstSeed) {
  struct Case {
    uint32_t nSeed;
    uint32_t nFirst;
  } cases[] = {{0, 0}, {9, 260}};  // seed 9 gives x = 260: no pass
  for (const Case& c : cases) {
    Game game;
    std::vector<uint32_t> seeds = {5, 4, 3, 2, 1};
    game.SetSeeds(seeds);
    game.ShuffleSeeds(c.nSeed);
    seeds[0] = c.nFirst;
    EXPECT_EQ(game.GetSeeds(), seeds) << c.nSeed;
  }
  Game game;
  game.ShuffleSeeds(7);  // an empty list stays empty
  EXPECT_TRUE(game.GetSeeds().empty());
}

// The colour follows the first mover, so side 0 is black when side 1 starts. The last case is a
// mode outside the known ones, which is read as offline play.
TEST(GameCreate, ReadsSidesColoursAndMode) {
  struct Case {
    uint32_t nMode;
    uint8_t nFirst;
    bool bRemote0, bRemote1;
    int nColour0;
    const char* pszPlayerName;
  } cases[] = {
      {MODE_OFFLINE, 0, false, false, COLOUR_WHITE, "Ann"},
      {MODE_NETWORK, 1, false, true, COLOUR_BLACK, "Ann"},
      {MODE_WATCHING, 0, true, true, COLOUR_WHITE, "Watcher"},
      {9, 0, false, false, COLOUR_WHITE, "Ann"},
  };
  for (const Case& c : cases) {
    Game game;
    ASSERT_TRUE(game.CreateGame(ChessSetup(c.nMode, c.nFirst)));
    EXPECT_EQ(game.GetPlayerInfo(0).m_bRemote, c.bRemote0);
    EXPECT_EQ(game.GetPlayerInfo(1).m_bRemote, c.bRemote1);
    EXPECT_EQ(game.GetPlayerInfo(0).m_nColour, c.nColour0);
    EXPECT_EQ(game.GetPlayerInfo(1).m_nColour, OtherColour(c.nColour0));
    EXPECT_EQ(game.GetActiveSide(), c.nFirst);
    EXPECT_EQ(game.GetPlayerName(), c.pszPlayerName);
    EXPECT_EQ(game.IsSpectator(), c.nMode == MODE_WATCHING);
    EXPECT_EQ(game.GetPlayerInfo(1).m_strName, "Bob");
    EXPECT_EQ(game.GetPlayerInfo(1).m_nTimeLeft, 300);
    EXPECT_EQ(game.GetBoardGame()->SavePosition(),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -");
  }
}

TEST(GameCreate, GoAndReversiGiveTheFirstSideBlack) {
  Game game;
  ASSERT_TRUE(game.CreateGame(ChessSetup(MODE_OFFLINE, 0)));
  for (int nKind : {GAME_TYPE_GO, GAME_TYPE_REVERSI}) {
    game.AssignColours(nKind);
    EXPECT_EQ(game.GetPlayerInfo(0).m_nColour, COLOUR_BLACK);
  }
  // Going back to white shows that the colours are assigned afresh on each call and do not just
  // stay as the last kind left them.
  game.AssignColours(GAME_TYPE_GOMOKU);
  EXPECT_EQ(game.GetPlayerInfo(0).m_nColour, COLOUR_WHITE);
}

// A level without a number of levels does not count: it reads back as -1, and the game is an
// ordinary one. Adding 5 levels to the same record makes the 3 valid.
TEST(GameCreate, TournamentOnlyWithLevels) {
  SetupRecord setup = ChessSetup(MODE_NETWORK, 0);
  setup.nTournamentLevel = 3;
  Game game;
  ASSERT_TRUE(game.CreateGame(setup));
  int nLevel = 0, nLevels = 0;
  game.GetTournamentLevels(nLevel, nLevels);
  EXPECT_EQ(nLevel, -1);
  EXPECT_FALSE(game.IsTournament());
  setup.nTournamentLevels = 5;
  Game tournament;
  ASSERT_TRUE(tournament.CreateGame(setup));
  tournament.GetTournamentLevels(nLevel, nLevels);
  EXPECT_EQ(nLevel, 3);
  EXPECT_EQ(nLevels, 5);
}

// Start-up ends with an error code on these instead of running without a game.
TEST(GameCreate, RefusesUnknownKindsAndFirstMovers) {
  SetupRecord setup = ChessSetup(MODE_NETWORK, 2);
  Game game;
  EXPECT_FALSE(game.CreateGame(setup));
  setup.nFirstShooter = 0;
  for (uint32_t nKind : {0u, 17u, 28u, 1000u}) {
    setup.nGameKind = nKind;
    EXPECT_FALSE(game.CreateGame(setup)) << nKind;
  }
  // A refusal must leave no board behind from any of the attempts.
  EXPECT_EQ(game.GetBoardGame(), nullptr);
}

TEST(GameStart, StartGameResetsScoresClocksAndBoard) {
  Game game;
  ASSERT_TRUE(game.CreateGame(ChessSetup(MODE_OFFLINE, 0)));
  // Each value is moved off its starting state first, or the checks after StartGame would pass
  // without a reset.
  game.GetPlayerInfo(0).m_nScore = 4;
  game.GetPlayerInfo(1).m_strCaptured = "pp";
  game.GetPlayerInfo(1).m_nTimeLeft = 3;
  game.GetBoardGame()->LoadPosition("4k3/8/8/8/8/8/8/4K3 9 - -");
  game.StartGame();
  EXPECT_EQ(game.GetPlayerInfo(0).m_nScore, 0);
  EXPECT_EQ(game.GetPlayerInfo(1).m_strCaptured, "");
  EXPECT_EQ(game.GetPlayerInfo(1).m_nTimeLeft, 300);
  EXPECT_EQ(game.GetBoardGame()->SavePosition(),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR 0 AHah -");
  // Setting up the game does not start the clock. That is left to StartPlay, so a restart can
  // still prepare other things in between.
  EXPECT_EQ(game.GetTimerState(), TIMER_IDLE);
  game.StartPlay();
  EXPECT_EQ(game.GetTimerState(), TIMER_STARTED);
  EXPECT_TRUE(game.TryStopLeadTimer());
  EXPECT_FALSE(game.TryStopLeadTimer());  // an earlier move already stopped it
}

// The top bit carries the sender's first mover. A receiver with a different one flips the lowest
// bit, so side 1 becomes side 0, and one with the same first mover reads the side as it was. The
// two special values pass through untouched in both directions.
TEST(SeatCoding, SideArrivesAsTheSamePlayer) {
  EXPECT_EQ(EncodeSeat(1, 1), 0x80000001u);
  EXPECT_EQ(DecodeSeat(0x80000001u, 0), 0u);
  EXPECT_EQ(DecodeSeat(0x80000001u, 1), 1u);
  EXPECT_EQ(DecodeSeat(EncodeSeat(16, 0), 1), 17u);  // an own offer arrives as the opponent's
  for (uint32_t nValue : {255u, 0xFFFFFFFFu}) {
    EXPECT_EQ(EncodeSeat(nValue, 1), nValue);
    EXPECT_EQ(DecodeSeat(nValue, 0), nValue);
  }
}

}  // namespace

namespace {

// Offline both sides play here: a mate ends the game at once and opens the game-over window.
TEST(GameTurn, OfflineMateEndsTheGame) {
  FakeLobby lobby;
  // Without network mode the end is settled locally. The lobby is connected all the same, so that
  // any record or result sent by mistake would be noticed.
  lobby.m_bNetMode = false;
  FakeInterface ui;
  Game game;
  game.SetLobby(&lobby);
  game.SetInterface(&ui);
  game.SetViewFactory(&FakeView::Make);
  ASSERT_TRUE(game.CreateGame(ChessSetup(MODE_OFFLINE, 0)));
  game.StartPlay();
  auto& chess = static_cast<GridGame&>(*game.GetBoardGame());
  ASSERT_TRUE(chess.LoadPosition("7k/8/6K1/8/8/8/8/R7 0 - -"));
  // The rook goes from a1 to a8, columns and rows counting from 0. It checks along the back rank
  // while the king on g6 covers g7 and h7.
  chess.OnCellClick(0, 0);
  chess.OnCellClick(0, 7);
  EXPECT_TRUE(game.GetView()->IsBusy());
  static_cast<FakeView&>(*game.GetView()).m_nMotions = 0;
  game.OnMotionsEnded();
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.GetWinner(), 0);
  EXPECT_EQ(game.GetGameOverReason(), GAME_OVER_FINISHED);
  EXPECT_EQ(game.GetPlyCount(), 1);
  // The fake stores kind and code as one number, the kind times 100 plus the code.
  EXPECT_EQ(ui.m_arrEvents, std::vector<int>{UI_EVENT_OPEN_WINDOW * 100 + WND_GAME_OVER});
  EXPECT_TRUE(lobby.m_arrSent.empty());
  EXPECT_TRUE(lobby.m_arrResults.empty());
  EXPECT_EQ(game.GetTimerState(), TIMER_IDLE);
}

// A quiet move passes the turn: the other side moves, and a clock refused by the guard
// drops the move.
TEST(GameTurn, MovePassesTheTurnUnlessTheClockRefuses) {
  Game game;
  ASSERT_TRUE(game.CreateGame(ChessSetup(MODE_OFFLINE, 0)));
  auto& chess = static_cast<GridGame&>(*game.GetBoardGame());
  game.StartPlay();
  // Column 4, row 1 to row 3 is the pawn move from e2 to e4.
  chess.OnCellClick(4, 1);
  chess.OnCellClick(4, 3);
  game.OnMotionsEnded();  // no view: the move was carried out without motions
  EXPECT_EQ(game.GetActiveSide(), 1);
  EXPECT_EQ(game.GetMoverColour(), COLOUR_BLACK);
  ASSERT_TRUE(game.TryStopLeadTimer());  // as if the clock had been stopped already
  // Black tries e7 to e5, but a move has to stop the running clock first. That fails here, so the
  // board still shows the position after White's move.
  chess.OnCellClick(4, 6);
  chess.OnCellClick(4, 4);
  EXPECT_EQ(chess.SavePosition(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR 0 AHah 21");
}

}  // namespace
