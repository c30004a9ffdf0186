/*
 * Checks the record text in both directions: Fill against an exact expected string, Parse against
 * complete, cut-off and headerless texts, and GetInt against valid and invalid numbers. A stub
 * game supplies a fixed position and a settable turn action, so the expected text depends on no
 * real rules. The helpers Parsed and Field keep most cases to one line each.
 */
#include "tabulon/record/bgf_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tabulon/board/board_game.h"

namespace {

// Fill asks the game only for SavePosition and GetTurnAction; the other overrides are there
// because a BoardGame needs them.
class FixedGame : public BoardGame {
 public:
  int GetKind() const override { return 5; }
  void Reset() override {}
  void LoadDefaultSetup() override {}
  bool LoadPosition(const std::string&) override { return true; }
  std::string SavePosition() const override { return "8/8/8/8/8/8/8/4K3 0 - -"; }
  bool ApplyTurnAction(const std::string&) override { return true; }
  std::string GetTurnAction() const override { return m_strAction; }
  void EndTurn(int) override {}
  void OnCommand(int) override {}

  std::string m_strAction;
};

BgfRecord Parsed(const std::string& text) {
  BgfRecord record;
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(record.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size())) << text;
  return record;
}

std::string Field(const BgfRecord& record, int nField) {
  std::string text;
  record.GetString(nField, text);
  return text;
}

TEST(BgfRecord, FillWritesNonEmptyFieldsInOrderWithWhiteFromTheColours) {
  PlayerInfo players[2];
  // Black sits at index 0, so a Fill that took white from the first entry would swap the scores,
  // times and captures.
  players[0] = {"Ann", false, 3, 1, 290, ""};   // black
  players[1] = {"Bob", true, 7, 2, 300, "qp"};  // white
  FixedGame game;
  game.m_strAction = "K5-6";
  std::vector<uint8_t> bytes;
  // Active side 0 is Ann, whose colour 1 becomes ActiveColor. Her empty capture string leaves
  // BlackCaptured out of the text.
  BgfRecord().Fill(bytes, players, game, 0, 12, "*");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "BGF1.0[PlyCount '12'][ActiveColor '1'][WhiteScore '7'][BlackScore "
            "'3'][WhiteTimeRemain '300']"
            "[BlackTimeRemain '290'][WhiteCaptured 'qp'][Fen '8/8/8/8/8/8/8/4K3 0 - -'][TurnAction "
            "'K5-6']"
            "[GameResult '*']");
}

TEST(BgfRecord, ParseReadsKnownKeysAndSkipsOthers) {
  // The blanks in 'a b c' belong to the value, since only the first blank after the bracket ends
  // the key.
  const BgfRecord record = Parsed("BGF1.0[Unknown 'x'][PlyCount '-3'][Fen 'a b c'][MoveText 'm']");
  int32_t nPly = 0;
  EXPECT_TRUE(record.GetInt(BGF_PLY_COUNT, nPly));
  EXPECT_EQ(nPly, -3);
  EXPECT_EQ(Field(record, BGF_FEN), "a b c");
  EXPECT_EQ(Field(record, BGF_MOVE_TEXT), "m");
  const std::vector<uint8_t> bytes = Parsed("BGF1.0[Fen 'x'][FenSetup '']").Write();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "BGF1.0[Fen 'x']");
}

// The text comes from the peer; none of these reads outside it or stops the parse badly.
TEST(BgfRecord, ParseStopsAtAMissingBracketBlankOrQuote) {
  // Parse still returns true for these texts: the items before the break stay set, and the broken
  // one is dropped.
  struct Case {
    const char* pszText;
    const char* pszFen;
  } cases[] = {
      {"BGF1.0[Fen 'a'][PlyCount '3", "a"},
      {"BGF1.0[Fen 'a'][PlyCount", "a"},
      {"BGF1.0[Fen 'a'][Ply]", "a"},
      {"BGF1.0[Fen 'a'][PlyCount '", "a"},
      {"BGF1.0[Fen", ""},
      {"BGF1.0", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Field(Parsed(c.pszText), BGF_FEN), c.pszFen) << c.pszText;
}

TEST(BgfRecord, RecordWithoutHeaderIsRefused) {
  for (std::string text : {"", "BGF1", "BGF2.0[Fen 'a']", "[Fen 'a']"}) {
    BgfRecord record;
    EXPECT_FALSE(record.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size())) << text;
    // The header is compared before any item is read, so even the well-formed Fen item after
    // BGF2.0 leaves no value.
    EXPECT_EQ(Field(record, BGF_FEN), "");
  }
}

TEST(BgfRecord, NumbersAreReadWithACheckedConversion) {
  struct Case {
    const char* pszValue;
    bool bValid;
    int32_t nValue;
  } cases[] = {{"12", true, 12}, {"-7", true, -7},         {"+4", true, 4},
               {"", false, 0},   {"12x", false, 0},        {"x", false, 0},
               {" 1", false, 0}, {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN}};
  for (const Case& c : cases) {
    BgfRecord record;
    record.SetString(BGF_PLY_COUNT, c.pszValue);
    // Starting from 99 shows that a failed read writes 0 instead of leaving the variable alone.
    int32_t nValue = 99;
    EXPECT_EQ(record.GetInt(BGF_PLY_COUNT, nValue), c.bValid) << c.pszValue;
    EXPECT_EQ(nValue, c.nValue) << c.pszValue;
  }
}

}  // namespace
