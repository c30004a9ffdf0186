/*
 * Checks the factory, the board's walks and the pieces' target lists on small hand-set positions,
 * with no game or rules object involved. A board test puts tokens on cells by letter, asks the
 * board or a token for cells and compares the answer with a list of (x, y) pairs. Lists fetched
 * through Moves are sorted first, while those filled by direct Ray and FlipLine calls are compared
 * in walking order. Upper-case letters are white, whose pieces advance towards higher y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tabulon/board/board_types.h"
#include "tabulon/board/game_board.h"
#include "tabulon/board/token.h"

namespace {

// A board with pieces placed by letter on (x, y); the fixture owns the tokens.
class BoardFixture : public ::testing::Test {
 protected:
  // Only the 8 x 8 size is checkered; with another size the cells have COLOUR_NONE.
  explicit BoardFixture(int nSize = 8) : m_board(nSize, nSize == 8) {}

  // The letter must be one that Token::Create accepts, because the new token is used at once. The
  // returned reference outlives growth of the vector and a later Put on the same cell, since the
  // fixture keeps the token either way.
  Token& Put(char cLetter, int x, int y) {
    m_arrTokens.push_back(Token::Create(cLetter));
    m_board.CellAt(x, y).SetToken(m_arrTokens.back().get());
    return *m_arrTokens.back();
  }
  Cell Index(int x, int y) const { return ToCell(y * m_board.GetSize() + x); }
  // Each kind lists its targets in its own order of directions, so sorting lets the expected cells
  // be written in ascending index.
  std::vector<Cell> Moves(const Token& token, int nMode) const {
    std::vector<Cell> list;
    token.GenerateMoves(m_board, list, nMode);
    std::sort(list.begin(), list.end());
    return list;
  }

  GameBoard m_board;
  // Cells hold bare pointers to these tokens, so a token must stay here for as long as the board
  // may look at it.
  std::vector<std::unique_ptr<Token>> m_arrTokens;
};

TEST(TokenFactory, LetterChoosesKindAndCaseChoosesColour) {
  struct Case {
    char cLetter;
    const char* pszName;
    Colour nColour;
  } cases[] = {{'q', "Queen", COLOUR_BLACK},   {'K', "King", COLOUR_WHITE},
               {'p', "Pawn", COLOUR_BLACK},    {'M', "Men", COLOUR_WHITE},
               {'t', "Tower", COLOUR_BLACK},   {'H', "KegRed", COLOUR_WHITE},
               {'h', "KegBlue", COLOUR_BLACK}, {'X', "Cross", COLOUR_WHITE},
               {'x', "Nought", COLOUR_BLACK},  {'o', "Stone", COLOUR_BLACK}};
  for (const Case& c : cases) {
    std::unique_ptr<Token> pToken = Token::Create(c.cLetter);
    ASSERT_TRUE(pToken) << c.cLetter;
    EXPECT_EQ(pToken->GetName(), c.pszName);
    EXPECT_EQ(pToken->GetColour(), c.nColour);
    EXPECT_EQ(pToken->GetLetter(), c.cLetter);
  }
  // The factory sets the 0x20 bit before it compares, so '\0' ends up as a space, which names no
  // piece.
  for (char cLetter : {'W', 'a', '1', ' ', '\0'})
    EXPECT_FALSE(Token::Create(cLetter)) << int(cLetter);
  EXPECT_NE(Token::Create('P')->GetId(), Token::Create('P')->GetId());
}

TEST_F(BoardFixture, CellAndTokenPointToEachOther) {
  Token& first = Put('R', 0, 0);
  m_board.CellAt(1, 0).SetToken(&first);  // moving takes it off its old cell
  EXPECT_TRUE(m_board.CellAt(0, 0).IsEmpty());
  EXPECT_EQ(first.GetCellIndex(), 1);
  Token& second = Put('r', 1, 0);  // a newcomer unlinks the token that stood there
  EXPECT_EQ(first.GetCell(), nullptr);
  EXPECT_EQ(m_board.TokenAt(ToCell(1)), &second);
}

// Guards against plain index arithmetic: (0, 3) is index 24, and one step left by offset would
// give 23, which is (7, 2) at the other edge.
TEST_F(BoardFixture, StepsNeverWrapOverAnEdge) {
  std::vector<Cell> list;
  m_board.Ray(list, Index(0, 3), DIR_LEFT, -1, COLOUR_NONE);
  EXPECT_TRUE(list.empty());
  m_board.Ray(list, Index(7, 3), DIR_UP_RIGHT, -1, COLOUR_NONE);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(m_board.Neighbour(Index(7, 7), DIR_UP, false), -1);
  EXPECT_EQ(OppositeDirection(DIR_UP_RIGHT), DIR_DOWN_LEFT);
  EXPECT_EQ(OppositeDirection(DIR_DOWN), DIR_UP);
}

TEST_F(BoardFixture, RayStopsAfterItsStepsAndAddsOnlyACaptureColourPiece) {
  Put('p', 3, 5);
  Put('P', 5, 3);
  std::vector<Cell> list;
  m_board.Ray(list, Index(3, 0), DIR_UP, -1, COLOUR_BLACK);
  EXPECT_EQ(list,
            (std::vector<Cell>{Index(3, 1), Index(3, 2), Index(3, 3), Index(3, 4), Index(3, 5)}));
  list.clear();
  m_board.Ray(list, Index(3, 0), DIR_UP, 2, COLOUR_BLACK);  // two empty cells, then the walk ends
  EXPECT_EQ(list, (std::vector<Cell>{Index(3, 1), Index(3, 2)}));
  list.clear();
  m_board.Ray(list, Index(5, 0), DIR_UP, -1, COLOUR_BLACK);  // own piece ends the walk unadded
  EXPECT_EQ(list, (std::vector<Cell>{Index(5, 1), Index(5, 2)}));
}

// Row 1 is white's start row, hence two steps at first. Moving the blocker to (5, 2) through
// SetToken also empties (4, 3), and turns it from an obstacle into a diagonal target.
TEST_F(BoardFixture, PawnStepsAndCaptures) {
  Token& pawn = Put('P', 4, 1);
  EXPECT_EQ(Moves(pawn, MOVES_NOW), (std::vector<Cell>{Index(4, 2), Index(4, 3)}));
  Token& blocker = Put('n', 4, 3);
  EXPECT_EQ(Moves(pawn, MOVES_NOW), (std::vector<Cell>{Index(4, 2)}));
  EXPECT_TRUE(Moves(pawn, MOVES_CAPTURE).empty());  // empty diagonals are not targets
  m_board.CellAt(5, 2).SetToken(&blocker);
  EXPECT_EQ(Moves(pawn, MOVES_CAPTURE), (std::vector<Cell>{Index(5, 2)}));
}

// The obligation to capture applies to MOVES_NOW only; MOVES_PLAIN still lists both forward steps.
TEST_F(BoardFixture, ManCapturesBackwardsBeforeMovingForward) {
  Token& man = Put('M', 3, 3);
  Put('m', 2, 2);  // diagonally behind, empty cell beyond
  EXPECT_EQ(Moves(man, MOVES_NOW), (std::vector<Cell>{Index(1, 1)}));
  EXPECT_EQ(Moves(man, MOVES_PLAIN), (std::vector<Cell>{Index(2, 4), Index(4, 4)}));
}

// After the man on (2, 2) the tower may land on (3, 3) or (4, 4); only from (3, 3) can it
// take again (the man on (4, 2)); from (4, 4) the man on (5, 5) is covered by (6, 6).
TEST_F(BoardFixture, TowerOffersOnlyTheLandingThatCapturesAgain) {
  // From (3, 3) the ray down-right meets (4, 2) with (5, 1) empty behind it, so that landing
  // chains. Landings end at (4, 4) because the next cell, (5, 5), is occupied.
  Token& tower = Put('T', 0, 0);
  Put('m', 2, 2);
  Put('m', 5, 5);
  Put('M', 6, 6);
  Put('m', 4, 2);
  EXPECT_EQ(Moves(tower, MOVES_CAPTURE), (std::vector<Cell>{Index(3, 3)}));
}

// On a board of 10, (4, 4) is index 44 and its neighbour (5, 4) is 45, so the jump lands on 46.
TEST_F(BoardFixture, KegInAChainOnlyJumps) {
  GameBoard board(10, false);
  std::unique_ptr<Token> pKeg = Token::Create('H'), pOther = Token::Create('h');
  board.CellAt(4, 4).SetToken(pKeg.get());
  board.CellAt(5, 4).SetToken(pOther.get());
  std::vector<Cell> list;
  pKeg->GenerateMoves(board, list, MOVES_NOW);
  EXPECT_EQ(list.size(), 8u);  // seven steps and one jump
  board.Select(ToCell(44));
  // The chain bit goes on after Select, which overwrites the whole state; 1 for selected plus 2
  // for chain gives the 3 expected below.
  board.CellAtIndex(ToCell(44)).AddState(CELL_CHAIN);
  EXPECT_EQ(board.CellAtIndex(ToCell(44)).nState, 3);
  list.clear();
  pKeg->GenerateMoves(board, list, MOVES_NOW);
  EXPECT_EQ(list, (std::vector<Cell>{ToCell(46)}));
}

// The start cell (2, 3) is empty and never part of the result; only the pieces between it and the
// closing one are listed.
TEST_F(BoardFixture, FlipLineNeedsAClosingPiece) {
  Put('z', 3, 3);
  Put('z', 4, 3);
  std::vector<Cell> list;
  m_board.FlipLine(list, Index(2, 3), DIR_RIGHT, COLOUR_BLACK);
  EXPECT_TRUE(list.empty());  // ends on an empty cell
  Put('Z', 5, 3);
  m_board.FlipLine(list, Index(2, 3), DIR_RIGHT, COLOUR_BLACK);
  EXPECT_EQ(list, (std::vector<Cell>{Index(3, 3), Index(4, 3)}));
}

TEST_F(BoardFixture, SelectionMarksItsCell) {
  m_board.Select(Index(1, 1));
  m_board.Select(Index(2, 2));
  EXPECT_EQ(m_board.CellAt(1, 1).nState, 0);
  EXPECT_EQ(m_board.CellAt(2, 2).nState, CELL_SELECTED);
  m_board.ClearSelection();
  EXPECT_FALSE(m_board.HasSelection());
  EXPECT_EQ(m_board.CellAt(2, 2).nState, 0);
}

}  // namespace
