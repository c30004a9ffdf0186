/*
 * Tests the cell-list position format, the move notation and the turn flow of GridGame with two
 * small rule sets, so that no real game's rules are involved. PlaceRules puts a stone on an empty
 * cell; ChainRules builds on it to move pieces and keep a turn open. A TestHost stands in for the
 * session and records the motions and turn ends, which the tests compare with what they expect.
 * Motions do not end by themselves here, so a test that needs the turn closed calls EndTurn after
 * the click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/notation_codec.h"
#include "tabulon/grid/test_host.h"
#include "tabulon/grid/text_fields.h"

namespace {

// Placing rules in the manner of go: any empty cell, a stone of the mover's colour; field 1
// holds a cell number (checked against the board), field 2 free text.
class PlaceRules : public GameRules {
 public:
  void Reset() override { m_nCounter = 0, m_nCell = CELL_NONE, m_strFree.clear(); }
  bool CanSelect(GridGame&, Cell) override { return false; }
  bool IsLegalMove(GridGame& grid, Cell nCell) override {
    return grid.GetBoard().IsValidIndex(nCell) && !grid.GetBoard().TokenAt(nCell);
  }
  // The colour is carried by the case of the letter: 'O' for white, 'o' for black. It is taken
  // from the host's mover at the time of the click.
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override {
    list.push_back(
        {CHANGE_CREATE, nCell, nCell, grid.GetMoverColour() == COLOUR_WHITE ? 'O' : 'o', 0});
  }
  int MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int) override { return 1; }
  int GetResult(GridGame&, Colour) override { return TURN_NEXT; }
  std::string GetRulesField(int nId) const override {
    return nId == 1 ? (m_nCell < 0 ? "" : std::to_string(m_nCell + 1)) : m_strFree;
  }
  bool SetRulesField(int nId, const std::string& strText) override {
    const bool bNone = strText.empty() || strText == "-";
    if (nId == 2) {
      m_strFree = bNone ? "" : strText;
      return true;
    }
    int nNumber = 0;
    // Checked before m_nCell is touched, so a refused text keeps the old value. Numbers count from
    // 1 and the field from 0: "10" is stored as 9 and written back as 10, while "0" and "170" are
    // refused.
    if (!bNone && (!ReadNumber(strText, nNumber) || nNumber < 1 || nNumber > 169)) return false;
    m_nCell = bNone ? CELL_NONE : ToCell(nNumber - 1);
    return true;
  }
  Cell MustContinueCell() const override { return CELL_NONE; }
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<PlaceRules>(*this); }

  Cell m_nCell = CELL_NONE;
  std::string m_strFree;
};

// All games built here take their input as a press followed by a click, unless a test changes
// nInput. The default text is copied by the game; the letters are a literal and live as long as
// the program.
GridGameSetup PlaceSetup(int nSize, char cLetter, const char* pszDefault) {
  GridGameSetup setup;
  setup.nKind = 11;
  setup.nBoardSize = nSize;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = cLetter;
  setup.pszDefaultSetup = pszDefault;
  setup.nInput = INPUT_PLACE;
  // Q is left out, which is why "BQ29" must be refused further down.
  setup.pszLetters = "OZXHMT";
  return setup;
}

class CellListGame : public ::testing::Test {
 protected:
  CellListGame()
      : m_game(PlaceSetup(8, 'Z', "W28,37:B29,36 0 - -"), std::make_unique<PlaceRules>()) {
    m_game.SetHost(&m_host);
  }

  std::vector<int> TokenIds() const {
    std::vector<int> ids;
    for (const auto& pToken : m_game.GetTokens()) ids.push_back(pToken->GetId());
    return ids;
  }

  // Declared before the game, so the host is built first and destroyed last, and the game's
  // pointer to it stays valid throughout.
  TestHost m_host;
  GridGame m_game;
};

TEST(TextFields, SplitsAtEveryBlankButATrailingOne) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(SplitFields(""), Fields{});
  EXPECT_EQ(SplitFields("a b "), (Fields{"a", "b"}));
  // Two blanks in a row enclose an empty field, and a leading blank makes one too. Readers rely on
  // this to notice a doubled separator instead of passing over it.
  EXPECT_EQ(SplitFields("a  b"), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitFields(" a"), (Fields{"", "a"}));
  int nValue = 0;
  EXPECT_TRUE(ReadNumber("42", nValue));
  EXPECT_EQ(nValue, 42);
  // The long number does not fit a 32-bit int and has to be refused, not wrapped round. Signs and
  // blanks are refused as well, so a number has digits only.
  for (const char* psz : {"", "-1", "+1", "4a", "99999999999", " 4"})
    EXPECT_FALSE(ReadNumber(psz, nValue)) << psz;
}

// A bare number stands for the notation letter, in upper case in the white list and in lower case
// in the black one. Cell number 28 is index 27, hence Z there and z on index 28.
TEST_F(CellListGame, DefaultSetupRoundTrips) {
  m_game.Reset();
  m_game.LoadDefaultSetup();
  EXPECT_EQ(m_game.SavePosition(), "W28,37:B29,36 0 - -");
  EXPECT_EQ(m_game.GetBoard().TokenAt(ToCell(27))->GetLetter(), 'Z');
  EXPECT_EQ(m_game.GetBoard().TokenAt(ToCell(28))->GetLetter(), 'z');
  EXPECT_EQ(m_game.GetTokens().size(), 4u);
}

TEST_F(CellListGame, LettersOtherThanTheNotationLetterAreWritten) {
  ASSERT_TRUE(m_game.LoadPosition("W12,X3:Bx45,9 7 12 free"));
  EXPECT_EQ(m_game.SavePosition(), "W12,X3:Bx45,9 7 12 free");
  EXPECT_EQ(m_game.GetBoard().TokenAt(ToCell(44))->GetName(), "Nought");
}

// The ids are compared in list order, so the second load has to keep the same pieces in the same
// places of the list, not make equal new ones.
TEST_F(CellListGame, ReloadKeepsTokenIds) {
  m_game.LoadDefaultSetup();
  const std::vector<int> ids = TokenIds();
  ASSERT_TRUE(m_game.LoadPosition("W28,37:B29,36 0 - -"));
  EXPECT_EQ(TokenIds(), ids);
}

// Positions come from the peer: each of these is refused and leaves the game as it was.
TEST_F(CellListGame, RefusedPositionChangesNothing) {
  // The counter and both fields differ from their start values, so a refused text that had changed
  // even one of them would show in the saved position.
  ASSERT_TRUE(m_game.LoadPosition("W28,37:B29,36 5 10 x"));
  const std::vector<int> ids = TokenIds();
  const char* refused[] = {
      "W28,37,B29",           // no ':'
      "W28,37:B29,28 0 - -",  // a cell named twice
      "W28,3a7:B29 0 - -",    // not a number
      "W28:B29 x - -",        // counter not a number
      "W28:B29 0 170 -",      // rules field off the board
      "W28,0:B29 0 - -",      // cells off the board
      "W28:B29,65 0 - -",
      "W28:W29 0 - -",  // the second list is not black's
      ":B29 0 - -",
      "W28:BQ29 0 - -",        // a letter of another game
      "W28:B29 0 - \xC3\xA9",  // bytes above 0x7F
  };
  for (const char* psz : refused) {
    EXPECT_FALSE(m_game.LoadPosition(psz)) << psz;
    EXPECT_EQ(m_game.SavePosition(), "W28,37:B29,36 5 10 x") << psz;
    EXPECT_EQ(TokenIds(), ids);
  }
}

// Pieces, counter and fields are replaced only as far as the text goes: "W3:B4" keeps 5, 10 and x,
// a following 0 changes just the counter, and an empty text still clears the pieces.
TEST_F(CellListGame, ShortTextsChangeOnlyWhatTheyHold) {
  ASSERT_TRUE(m_game.LoadPosition("W1:B2 5 10 x"));
  ASSERT_TRUE(m_game.LoadPosition("W3:B4"));
  EXPECT_EQ(m_game.SavePosition(), "W3:B4 5 10 x");
  ASSERT_TRUE(m_game.LoadPosition("W3,,:B 0"));  // empty items name no cell
  EXPECT_EQ(m_game.SavePosition(), "W3:B 0 10 x");
  ASSERT_TRUE(m_game.LoadPosition(""));
  EXPECT_TRUE(m_game.GetTokens().empty());
}

TEST(NotationCodec, ReadsEachKindAndRefusesItemsWithoutSeparator) {
  std::vector<TurnActionItem> items;
  ASSERT_TRUE(NotationCodec::Read("K5-7 p36: z20+20 Z28%28", items));
  EXPECT_EQ(items, (std::vector<TurnActionItem>{{CHANGE_MOVE, 'K', 5, 7},
                                                {CHANGE_REMOVE, 'p', 36, 0},
                                                {CHANGE_CREATE, 'z', 20, 20},
                                                {CHANGE_REPLACE, 'Z', 28, 28}}));
  EXPECT_EQ(NotationCodec::Write(items), "K5-7 p36: z20+20 Z28%28");
  items.clear();
  EXPECT_TRUE(NotationCodec::Read("", items));
  EXPECT_TRUE(items.empty());
  // "K57" and the lone "-" have no separator after the letter; the double blank makes an empty
  // item. "P-5-3" splits at its first separator, which leaves "5-3" as the target, and that is no
  // number.
  for (const char* psz : {"K57", "K5-7  P1-2", "P-5-3", "Px-3", "-", "P1-99999999999"}) {
    EXPECT_FALSE(NotationCodec::Read(psz, items)) << psz;
    EXPECT_TRUE(items.empty()) << psz;
  }
}

// The press selects nothing because the rules refuse the cell, so the click finds no selection to
// confirm.
TEST_F(CellListGame, PressOnAnIllegalCellPlacesNothing) {
  m_game.LoadDefaultSetup();
  m_game.OnCellPress(3, 3);  // cell 28 is taken
  EXPECT_FALSE(m_game.GetBoard().HasSelection());
  m_game.OnCellClick(3, 3);
  EXPECT_TRUE(m_host.m_arrTurnEnds.empty());
  EXPECT_EQ(m_game.GetTokens().size(), 4u);
}

// The board starts empty. The first click fails because the drag has dropped the selection; the
// second has its selection but not the clock, and must still clear it.
TEST_F(CellListGame, DragOrAStoppedClockCancelsThePlacement) {
  m_game.OnCellPress(0, 0);
  EXPECT_TRUE(m_game.GetBoard().HasSelection());
  m_game.OnCellDrag(1, 0, 0, 0);
  m_game.OnCellClick(0, 0);
  m_host.m_bClockOk = false;
  m_game.OnCellPress(0, 0);
  m_game.OnCellClick(0, 0);
  EXPECT_TRUE(m_game.GetTokens().empty());
  EXPECT_FALSE(m_game.GetBoard().HasSelection());
}

// A black stone on cell number 85 of the 13 x 13 board: one item, its cell as from and to.
TEST(GridGamePlacing, PlacedStoneIsOneCreateItem) {
  TestHost host;
  GridGame game(PlaceSetup(13, 'O', ""), std::make_unique<PlaceRules>());
  game.SetHost(&host);
  host.m_nColour = COLOUR_BLACK;
  // Index 84 on a board 13 wide is column 6, row 6, since 6 * 13 + 6 = 84; the notation counts
  // from 1 and gives 85.
  game.OnCellPress(84 % 13, 84 / 13);
  game.OnCellClick(84 % 13, 84 / 13);
  EXPECT_EQ(game.GetTurnAction(), "o85+85");
  ASSERT_EQ(host.m_arrMotions.size(), 1u);
  EXPECT_EQ(host.m_arrMotions[0].cKind, 'c');
  game.EndTurn(0);
  // The turn end names the side to move next, so black's stone is reported with white.
  EXPECT_EQ(host.m_arrTurnEnds, (std::vector<std::pair<int, int>>{{TURN_NEXT, COLOUR_WHITE}}));
  EXPECT_EQ(game.GetTurnAction(), "");
  EXPECT_EQ(game.SavePosition(), "W:B85 0 - -");
}

TEST_F(CellListGame, ReceivedMoveStartsMotionsOnly) {
  m_game.LoadDefaultSetup();
  EXPECT_TRUE(m_game.ApplyTurnAction(""));
  EXPECT_FALSE(m_game.ApplyTurnAction("Z28"));
  EXPECT_TRUE(m_host.m_arrMotions.empty());
  // The remove comes first, so the move after it counts as a capture. Number 60 is an empty cell
  // and 99 lies beyond the 64 cells, which leaves four motions from six items.
  ASSERT_TRUE(m_game.ApplyTurnAction("z29: Z28-29 Z37%37 z1+1 Z60-61 z99:"));
  ASSERT_EQ(m_host.m_arrMotions.size(), 4u);  // items on empty cells or off the board do nothing
  EXPECT_EQ(m_host.m_arrMotions[0].cKind, 'r');
  EXPECT_EQ(m_host.m_arrMotions[1].cKind, 'm');
  EXPECT_TRUE(m_host.m_arrMotions[1].bCaptured);
  EXPECT_EQ(m_host.m_arrMotions[2].cKind, 'f');
  EXPECT_EQ(m_host.m_arrMotions[3].cKind, 'c');
  EXPECT_EQ(m_game.GetBoard().TokenAt(ToCell(28))->GetLetter(),
            'z');  // the board waits for the position
  EXPECT_EQ(m_game.GetTurnAction(), "");
}

// The cell-list examples of each game: each reads and writes back unchanged.
TEST(CellListFormat, DefaultSetupsRoundTrip) {
  struct Case {
    int nSize;
    char cLetter;
    const char* pszPosition;
  } cases[] = {
      {8, 'Z', "W28,37:B29,36 0 - -"},
      {8, 'M', "W1,3,5,7,10,12,14,16,17,19,21,23:B42,44,46,48,49,51,53,55,58,60,62,64 0 - -"},
      {10, 'H',
       "W1,2,3,4,5,11,12,13,14,21,22,23,31,32,41:B96,97,98,99,100,87,88,89,90,78,79,80,69,70,60 0 "
       "- -"},
      {8, 'M', "WT12,1:Bt45,9 0 - -"},
  };
  for (const Case& c : cases) {
    GridGame game(PlaceSetup(c.nSize, c.cLetter, c.pszPosition), std::make_unique<PlaceRules>());
    game.LoadDefaultSetup();
    EXPECT_EQ(game.SavePosition(), c.pszPosition);
  }
}

// Jumps of two cells go on as a chain: the piece must continue, and a click on it ends the
// chain (as in halma); the rules' own reading of the mover follows the host.
class ChainRules : public PlaceRules {
 public:
  bool CanSelect(GridGame& grid, Cell nCell) override {
    const Token* pToken = grid.GetBoard().TokenAt(nCell);
    return pToken && pToken->GetColour() == grid.GetMoverColour();
  }
  // Needs a selected piece, which OnCellClick makes sure of before it carries out a move. Going
  // from index 0 to 2 is a difference of two and leaves 2 as the chain cell; any other distance
  // closes the chain.
  void BuildMoveChanges(GridGame& grid, Cell nCell, std::vector<MoveChange>& list) override {
    const Cell nFrom = grid.GetBoard().GetSelection()->nIndex;
    list.push_back({CHANGE_MOVE, nFrom, nCell, 0, 0});
    m_nChain = (nCell - nFrom == 2 || nFrom - nCell == 2) ? nCell : CELL_NONE;
  }
  // Choice 1 is what a click on the chain's piece passes to EndTurn. It drops the chain first, so
  // the turn then counts as complete.
  int MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int nChoice) override {
    if (nChoice == 1) m_nChain = CELL_NONE;
    return m_nChain == CELL_NONE ? 1 : 0;
  }
  Cell MustContinueCell() const override { return m_nChain; }
  // Overridden again because the inherited Clone would return a plain PlaceRules without the chain
  // cell.
  std::unique_ptr<GameRules> Clone() const override { return std::make_unique<ChainRules>(*this); }

  Cell m_nChain = CELL_NONE;
};

TEST(GridGameChain, ChainPieceStaysSelectedUntilItIsClicked) {
  TestHost host;
  GridGameSetup setup = PlaceSetup(10, 'H', "W1,5:B100 0 - -");
  setup.nInput = INPUT_SELECT_MOVE_CHAIN_END;
  GridGame game(setup, std::make_unique<ChainRules>());
  game.SetHost(&host);
  game.LoadDefaultSetup();
  game.OnCellClick(0, 0);
  game.OnCellClick(2, 0);  // a jump
  EXPECT_EQ(game.GetTurnAction(), "H1-3");
  // The click cleared the selection after the jump; it is EndTurn that selects the piece again,
  // through MarkChainCell.
  game.EndTurn(0);
  EXPECT_EQ(host.m_arrTurnEnds.back(), std::make_pair(int(TURN_AGAIN), int(COLOUR_WHITE)));
  ASSERT_TRUE(game.GetBoard().HasSelection());
  EXPECT_EQ(game.GetBoard().GetSelection()->nIndex, 2);
  EXPECT_TRUE(game.GetBoard().CellAtIndex(ToCell(2)).HasState(CELL_SELECTED | CELL_CHAIN));
  // Index 4 is occupied, so it is no legal target, and the open chain forbids selecting another
  // piece.
  game.OnCellClick(4, 0);  // another own piece: the chain's piece stays selected
  EXPECT_EQ(game.GetBoard().GetSelection()->nIndex, 2);
  game.OnCellClick(2, 0);  // the chain's own piece: the turn ends
  EXPECT_EQ(host.m_arrTurnEnds.back(), std::make_pair(int(TURN_NEXT), int(COLOUR_BLACK)));
  EXPECT_FALSE(game.GetBoard().HasSelection());
  EXPECT_EQ(game.GetBoard().CellAtIndex(ToCell(2)).nState, 0);
}

}  // namespace
