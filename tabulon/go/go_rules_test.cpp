#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tabulon/go/go_game.h"
#include "tabulon/grid/test_host.h"

// Sections: play through the cell input (ko, suicide, 21 captures, passes, refused
// positions); the capture test against a plain flood fill on random boards.

namespace {

constexpr int N = 13;

class GoPlay : public ::testing::Test {
 protected:
  GoPlay() {
    m_game.SetHost(&m_host);
    m_host.m_nColour = COLOUR_BLACK;
  }

  // Press and release on the cell, the motions end; the next mover follows the result.
  int Place(int x, int y) {
    const size_t nEnds = m_host.m_arrTurnEnds.size();
    m_game.OnCellPress(x, y);
    m_game.OnCellClick(x, y);
    if (m_game.GetTurnAction().empty()) return -1;  // nothing placed
    m_game.EndTurn(0);
    EXPECT_EQ(m_host.m_arrTurnEnds.size(), nEnds + 1);
    const auto [nResult, nColour] = m_host.m_arrTurnEnds.back();
    if (nResult == TURN_NEXT || nResult == TURN_AGAIN) m_host.m_nColour = nColour;
    return nResult;
  }
  int Score(Colour nColour) const { return m_host.GetScore(nColour); }

  TestHost m_host;
  GoGame m_game;
};

// Around the empty (5, 6): white's stone there takes the black stone on (4, 6), whose last
// liberty it was, though it has no liberty of its own before the capture.
const char* const KO_POSITION = "W70,82,96:B83,71,85,97 0 0 -";

TEST_F(GoPlay, KoForbidsTheImmediateRetake) {
  ASSERT_TRUE(m_game.LoadPosition(KO_POSITION));
  m_host.m_nColour = COLOUR_WHITE;
  EXPECT_EQ(Place(5, 6), TURN_NEXT);
  EXPECT_EQ(m_game.SavePosition(), "W70,82,96,84:B71,85,97 0 84 -");
  EXPECT_EQ(Score(COLOUR_WHITE), 1);
  EXPECT_EQ(Place(4, 6), -1);  // would take back only the stone on the ko cell
  EXPECT_EQ(Place(0, 0), TURN_NEXT);
  EXPECT_EQ(m_game.SavePosition(), "W70,82,96,84:B71,85,97,1 0 0 -");
  EXPECT_EQ(Place(0, 12), TURN_NEXT);
  EXPECT_EQ(Place(4, 6), TURN_NEXT);  // the ko has passed: black retakes
  EXPECT_EQ(Score(COLOUR_BLACK), 1);
}

TEST_F(GoPlay, SuicideIsRefused) {
  ASSERT_TRUE(m_game.LoadPosition("W2,14:B 0 0 -"));
  EXPECT_EQ(Place(0, 0), -1);
  EXPECT_EQ(m_game.GetTurnAction(), "");
}

TEST_F(GoPlay, TwentyFirstCapturedStoneWins) {
  ASSERT_TRUE(m_game.LoadPosition(KO_POSITION));
  m_host.m_nColour = COLOUR_WHITE;
  m_host.SetScore(COLOUR_WHITE, 20);
  EXPECT_EQ(Place(5, 6), TURN_MOVER_WINS);
}

// A board of black stones with two eyes: white cannot place, black can.
TEST_F(GoPlay, SideWithoutAPlacementPassesAndNeitherEndsByScores) {
  std::string strBlack;
  for (int i = 2; i < N * N; ++i) strBlack += (strBlack.empty() ? "" : ",") + std::to_string(i);
  ASSERT_TRUE(m_game.LoadPosition("W:B" + strBlack + " 0 0 -"));
  EXPECT_EQ(m_game.GetRules().GetResult(m_game, COLOUR_BLACK), TURN_AGAIN);
  EXPECT_EQ(m_game.GetRules().GetResult(m_game, COLOUR_WHITE), TURN_NEXT);

  ASSERT_TRUE(m_game.LoadPosition("W1:B" + strBlack + " 0 0 -"));
  EXPECT_TRUE(m_game.GetGoRules().HasLegalMove(m_game.GetBoard(), COLOUR_WHITE));  // takes them all
  ASSERT_TRUE(m_game.LoadPosition("W1,2:B" + strBlack.substr(2) + ",169 0 0 -"));  // a full board
  EXPECT_EQ(m_game.GetRules().GetResult(m_game, COLOUR_BLACK), TURN_DRAW);
  m_host.SetScore(COLOUR_BLACK, 3);
  EXPECT_EQ(m_game.GetRules().GetResult(m_game, COLOUR_BLACK), TURN_MOVER_WINS);
  EXPECT_EQ(m_game.GetRules().GetResult(m_game, COLOUR_WHITE), TURN_OTHER_WINS);
}

TEST_F(GoPlay, MalformedPositionsAreRefused) {
  ASSERT_TRUE(m_game.LoadPosition("W70,82,96,84:B71,85,97 0 84 -"));
  const std::string strKept = m_game.SavePosition();
  for (const char* psz :
       {"WZ1:B2 0 0 -", "W1:B170 0 0 -", "W1:B2 0 5 -", "W1:B2 0 170 -", "W1:B2 0 0 x"}) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), strKept) << psz;
  }
}

// The plain definition: a group is the orthogonally connected stones of one colour; it is
// taken when none of its stones has an empty neighbour.
struct FloodBoard {
  std::vector<int> arrCells;  // 0 empty, else the colour

  // The group of the stone on nStart into group (cells marked in seen); true when one of
  // its stones has an empty neighbour.
  bool FloodGroup(int nStart, std::vector<int>& group, std::vector<bool>& seen) const {
    group.assign(1, nStart);
    seen[nStart] = true;
    bool bLiberty = false;
    for (size_t k = 0; k < group.size(); ++k) {
      const int x = group[k] % N, y = group[k] / N;
      const int arrNext[4][2] = {{x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}};
      for (const auto& next : arrNext) {
        if (next[0] < 0 || next[1] < 0 || next[0] >= N || next[1] >= N) continue;
        const int j = next[1] * N + next[0];
        if (arrCells[j] == 0) bLiberty = true;
        if (arrCells[j] == arrCells[nStart] && !seen[j]) {
          seen[j] = true;
          group.push_back(j);
        }
      }
    }
    return bLiberty;
  }
  std::vector<int> Captured(int nCell, Colour nColour) {
    arrCells[nCell] = nColour;
    std::vector<int> captured, group;
    std::vector<bool> seen(N * N);
    for (int i = 0; i < N * N; ++i) {
      if (arrCells[i] == 0 || arrCells[i] == nColour || seen[i]) continue;
      if (!FloodGroup(i, group, seen)) captured.insert(captured.end(), group.begin(), group.end());
    }
    arrCells[nCell] = 0;
    std::sort(captured.begin(), captured.end());
    return captured;
  }
  bool IsSuicide(int nCell, Colour nColour) {
    arrCells[nCell] = nColour;
    std::vector<int> group;
    std::vector<bool> seen(N * N);
    const bool bSuicide = !FloodGroup(nCell, group, seen);
    arrCells[nCell] = 0;
    return bSuicide;
  }
};

// A cell to test: half the time one without an empty neighbour, where captures and
// suicides happen.
int ChooseCell(const FloodBoard& flood, std::mt19937& random) {
  std::vector<int> empties, enclosed;
  for (int i = 0; i < N * N; ++i) {
    if (flood.arrCells[i] != 0) continue;
    empties.push_back(i);
    const int x = i % N, y = i / N;
    const bool bOpen = (x > 0 && !flood.arrCells[i - 1]) || (x < N - 1 && !flood.arrCells[i + 1]) ||
                       (y > 0 && !flood.arrCells[i - N]) || (y < N - 1 && !flood.arrCells[i + N]);
    if (!bOpen) enclosed.push_back(i);
  }
  if (empties.empty()) return -1;
  const std::vector<int>& from = !enclosed.empty() && random() % 2 ? enclosed : empties;
  return from[random() % from.size()];
}

// 10,000 random boards of every density, an empty cell and a colour each, and a ko cell
// now and then: captures, suicide and legality as the rules find them and as a flood fill
// does. The stones are set on a bare board, one token per cell and colour made once.
TEST(GoCapture, AgreesWithAPlainFloodFill) {
  std::mt19937 random(11);
  GameBoard board(N, false);
  std::vector<std::unique_ptr<Token>> arrStones;
  for (int i = 0; i < 2 * N * N; ++i) arrStones.push_back(Token::Create(i < N * N ? 'o' : 'O'));
  int nCaptures = 0, nSuicides = 0, nKoRefusals = 0;
  for (int nBoard = 0; nBoard < 10000; ++nBoard) {
    FloodBoard flood{std::vector<int>(N * N)};
    const unsigned nFill = 30 + random() % 66;  // percent of cells taken
    for (auto& pStone : arrStones) pStone->TakeOff();
    for (int i = 0; i < N * N; ++i) {
      flood.arrCells[i] = random() % 100 < nFill ? 1 + random() % 2 : 0;
      if (flood.arrCells[i])
        board.CellAtIndex(ToCell(i)).SetToken(arrStones[i + (flood.arrCells[i] - 1) * N * N].get());
    }
    const Cell nCell = ToCell(ChooseCell(flood, random));
    if (nCell < 0) continue;
    const Colour nColour = random() % 2 ? COLOUR_WHITE : COLOUR_BLACK;
    const std::vector<int> expected = flood.Captured(nCell, nColour);
    const int nKo = expected.size() == 1 && random() % 2 ? expected[0] : -1;
    GoRules rules;
    ASSERT_TRUE(rules.SetRulesField(1, nKo < 0 ? "0" : std::to_string(nKo + 1)));
    const std::vector<Cell> captured = rules.ListCaptured(board, nCell, nColour);
    ASSERT_EQ(std::vector<int>(captured.begin(), captured.end()), expected) << "board " << nBoard;
    const bool bSuicide = flood.IsSuicide(nCell, nColour);
    ASSERT_EQ(rules.IsSuicide(board, nCell, nColour), bSuicide) << "board " << nBoard;
    const bool bLegal = expected.empty() ? !bSuicide : nKo < 0;
    ASSERT_EQ(rules.IsLegalFor(board, nCell, nColour), bLegal) << "board " << nBoard;
    nCaptures += !expected.empty();
    nSuicides += expected.empty() && bSuicide;
    nKoRefusals += nKo >= 0;
  }
  // The boards reach every branch.
  EXPECT_GT(nCaptures, 1000);
  EXPECT_GT(nSuicides, 100);
  EXPECT_GT(nKoRefusals, 100);
}

}  // namespace
