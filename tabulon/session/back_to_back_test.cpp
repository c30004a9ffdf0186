#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/setup/setup_record.h"
#include "tabulon/board/board_types.h"
#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/test_host.h"
#include "tabulon/session/game.h"
#include "tabulon/session/session_fakes.h"

// Two sessions wired back to back through a fake lobby play random legal games of each grid
// kind, step by step as the board view's clicks make them; after every step both clients
// hold the same position, every position written reads back to itself, and at the end
// both report the same winner once the lobby's seat coding has turned it into the other's
// numbering. LUDO_BACK_TO_BACK_GAMES sets the games per kind (by hand: 1000).
//
// Sections: the client fixture; random clicks (ClickRandomMove, PlayRandomStep); the check
// that a written position reads back; the test and its runs per kind.

namespace {

struct Client : SessionClient {
  using SessionClient::SessionClient;
  GridGame& Grid() { return static_cast<GridGame&>(*game.GetBoardGame()); }
  std::string Position() const { return game.GetBoardGame()->SavePosition(); }
  // One frame of the view: the motions end.
  void EndMotions() {
    View().m_nMotions = 0;
    game.OnMotionsEnded();
  }
  // The lobby link dispatches one record while the view is not busy.
  void Pump() {
    while (!inbox.empty()) {
      if (View().IsBusy()) EndMotions();
      const std::vector<uint8_t> bytes = inbox.front();
      inbox.pop_front();
      game.OnMoveRecord(bytes);
    }
    if (View().IsBusy()) EndMotions();
  }
};

std::vector<Cell> Shuffled(int nCount, std::mt19937& random) {
  std::vector<Cell> cells(nCount);
  std::iota(cells.begin(), cells.end(), CELL_FIRST);
  std::shuffle(cells.begin(), cells.end(), random);
  return cells;
}

void ClickCell(GridGame& grid, Cell nCell) {
  const int n = grid.GetBoard().GetSize();
  grid.OnCellClick(nCell % n, nCell / n);
}

// A legal target of the selected piece, tried in random order; none when it has none.
Cell RandomTarget(GridGame& grid, std::mt19937& random) {
  for (Cell nCell : Shuffled(grid.GetBoard().CellCount(), random)) {
    if (grid.GetRules().IsLegalMove(grid, nCell)) return nCell;
  }
  return CELL_NONE;
}

// How far a halma move brings its keg towards the far corner.
int HalmaProgress(const GridGame& grid, Cell nFrom, Cell nTo) {
  const int n = grid.GetBoard().GetSize();
  const int nCorner = grid.GetBoard().TokenAt(nFrom)->GetColour() == COLOUR_WHITE ? n - 1 : 0;
  const auto distance = [&](int i) {
    return std::abs(i % n - nCorner) + std::abs(i / n - nCorner);
  };
  return distance(nFrom) - distance(nTo);
}

// Picks up a random piece that has a legal move and clicks it and one of its targets; in
// halma mostly the move that gains most, or random kegs would never reach their goal.
// False when no piece can move.
bool ClickRandomMove(GridGame& grid, std::mt19937& random) {
  GameBoard& board = grid.GetBoard();
  const bool bGreedy = grid.GetKind() == GAME_TYPE_HALMA && random() % 5 != 0;
  Cell nBestFrom = CELL_NONE, nBestTo = CELL_NONE;
  for (Cell nFrom : Shuffled(board.CellCount(), random)) {
    if (!grid.GetRules().CanSelect(grid, nFrom)) continue;
    board.Select(nFrom);
    for (Cell nTo : Shuffled(board.CellCount(), random)) {
      if (!grid.GetRules().IsLegalMove(grid, nTo)) continue;
      if (nBestFrom < 0 ||
          HalmaProgress(grid, nFrom, nTo) > HalmaProgress(grid, nBestFrom, nBestTo)) {
        nBestFrom = nFrom, nBestTo = nTo;
      }
      if (!bGreedy) break;
    }
    board.ClearSelection();
    if (nBestFrom >= 0 && !bGreedy) break;
  }
  if (nBestFrom < 0) return false;
  ClickCell(grid, nBestFrom);
  ClickCell(grid, nBestTo);
  return true;
}

// One step of the local mover as the view makes it: a placement (press and release), a
// move (two clicks), a further jump of an open chain, or the click that ends a halma chain;
// then the motions end, and a promotion gets its piece from the window.
void PlayRandomStep(Client& client, std::mt19937& random) {
  GridGame& grid = client.Grid();
  client.ui.m_arrOpened.clear();
  const Cell nChain = grid.GetRules().MustContinueCell();
  if (grid.GetKind() == GAME_TYPE_GO || grid.GetKind() == GAME_TYPE_REVERSI ||
      grid.GetKind() == GAME_TYPE_GOMOKU) {
    for (Cell nCell : Shuffled(grid.GetBoard().CellCount(), random)) {
      if (!grid.GetRules().IsLegalMove(grid, nCell)) continue;
      const int n = grid.GetBoard().GetSize();
      grid.OnCellPress(nCell % n, nCell / n);
      grid.OnCellClick(nCell % n, nCell / n);
      break;
    }
  } else if (nChain >= 0) {
    const Cell nTo =
        grid.GetKind() == GAME_TYPE_HALMA && random() % 2 ? CELL_NONE : RandomTarget(grid, random);
    ClickCell(grid, nTo >= 0 ? nTo : nChain);  // a halma keg clicked ends its chain
  } else {
    ASSERT_TRUE(ClickRandomMove(grid, random));
  }
  if (client.View().IsBusy()) client.EndMotions();
  if (!client.ui.m_arrOpened.empty() && client.ui.m_arrOpened.back() == WND_PROMOTION) {
    ASSERT_TRUE(client.game.TryStopLeadTimer());
    grid.EndTurn("QRBN"[random() % 4]);
  }
}

// A fresh game of the kind reads the text with the same side to move and writes it back.
void ExpectReadsBack(const GridGame& grid, const std::string& strPosition, int nMoverColour) {
  GridGame fresh(grid.GetSetup(), grid.GetRules().Clone());
  fresh.GetRules().Reset();
  TestHost host;
  host.m_nColour = nMoverColour;
  fresh.SetHost(&host);
  ASSERT_TRUE(fresh.LoadPosition(strPosition)) << strPosition;
  ASSERT_EQ(fresh.SavePosition(), strPosition);
}

int GamesPerKind() {
  const char* psz = std::getenv("LUDO_BACK_TO_BACK_GAMES");
  return psz ? std::max(1, std::atoi(psz)) : 0;
}

struct KindRun {
  int nKind;
  uint32_t nFirstGame;
  int nGames;     // in CI, unless LUDO_BACK_TO_BACK_GAMES says otherwise
  int nMaxSteps;  // random halma may never reach a goal: such a game stops here
};

class BackToBack : public ::testing::TestWithParam<KindRun> {};

TEST_P(BackToBack, RandomGamesStayInStep) {
  const KindRun run = GetParam();
  const int nGames = GamesPerKind() > 0 ? GamesPerKind() : run.nGames;
  int nSteps = 0, nDecided = 0, nFinished = 0;
  for (uint32_t nGame = run.nFirstGame; nGame < run.nFirstGame + static_cast<uint32_t>(nGames);
       ++nGame) {
    Client first(GameSetup(run.nKind, MODE_NETWORK, 0, nGame, nGame));
    Client second(GameSetup(run.nKind, MODE_NETWORK, 1, nGame, nGame));
    ASSERT_TRUE(first.created && second.created);
    first.lobby.m_pPeerInbox = &second.inbox;
    second.lobby.m_pPeerInbox = &first.inbox;
    std::mt19937 random(nGame * 7919u + static_cast<uint32_t>(run.nKind));
    for (int nStep = 0;
         nStep < run.nMaxSteps && !first.game.IsGameOver() && !second.game.IsGameOver(); ++nStep) {
      Client& mover = first.game.IsCurrentPlayerLocal() ? first : second;
      Client& other = &mover == &first ? second : first;
      ASSERT_FALSE(other.game.IsCurrentPlayerLocal()) << "game " << nGame;
      const size_t nSent = mover.lobby.m_arrSent.size();
      PlayRandomStep(mover, random);
      ASSERT_GT(mover.lobby.m_arrSent.size(), nSent) << "game " << nGame << " step " << nStep;
      other.Pump();
      ++nSteps;
      ASSERT_EQ(first.Position(), second.Position())
          << "game " << nGame << " ply " << first.game.GetPlyCount();
      ASSERT_EQ(first.game.GetPlyCount(), second.game.GetPlyCount());
      ASSERT_EQ(first.game.GetCurrentPlayer().m_nColour, second.game.GetCurrentPlayer().m_nColour);
      ExpectReadsBack(first.Grid(), first.Position(), first.game.GetCurrentPlayer().m_nColour);
    }
    if (!first.game.IsGameOver() && !second.game.IsGameOver()) continue;
    ++nFinished;
    ASSERT_EQ(first.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    ASSERT_EQ(second.lobby.m_arrResults.size(), 1u) << "game " << nGame;
    const uint32_t nFirstSays = DecodeSeat(first.lobby.m_arrResults[0].nSeatCodedWinner, 1);
    const uint32_t nSecondSays = DecodeSeat(second.lobby.m_arrResults[0].nSeatCodedWinner, 1);
    EXPECT_EQ(nFirstSays, nSecondSays) << "game " << nGame;
    if (nFirstSays != WINNER_DRAW) ++nDecided;
  }
  EXPECT_GT(nSteps, nGames * 10);
  RecordProperty("steps", nSteps);
  RecordProperty("finished", nFinished);
  RecordProperty("decided", nDecided);
}

std::string KindName(const ::testing::TestParamInfo<KindRun>& info) {
  static const char* const NAMES[16] = {"", "",      "", "",   "",        "Chess", "", "Checkers",
                                        "", "Halma", "", "Go", "Reversi", "",      "", "Gomoku"};
  return NAMES[info.param.nKind] + std::to_string(info.param.nFirstGame);
}

// Each run about ten seconds in the sanitized build; chess in four runs that CTest runs side
// by side.
INSTANTIATE_TEST_SUITE_P(Kinds, BackToBack,
                         ::testing::Values(KindRun{GAME_TYPE_CHESS, 1, 50, 1000},
                                           KindRun{GAME_TYPE_CHESS, 51, 50, 1000},
                                           KindRun{GAME_TYPE_CHESS, 101, 50, 1000},
                                           KindRun{GAME_TYPE_CHESS, 151, 50, 1000},
                                           KindRun{GAME_TYPE_CHECKERS, 1, 100, 1000},
                                           KindRun{GAME_TYPE_HALMA, 1, 5, 1000},
                                           KindRun{GAME_TYPE_GO, 1, 10, 1000},
                                           KindRun{GAME_TYPE_REVERSI, 1, 60, 1000},
                                           KindRun{GAME_TYPE_GOMOKU, 1, 25, 1000}),
                         KindName);

}  // namespace
