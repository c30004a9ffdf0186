/*
 * Checks the decoders against hand-built byte strings and against what the encoders produce. The
 * size rules are probed just below and just above their limits, so a loosened comparison shows up
 * as a failure. Expected bytes are spelled out where the layout itself matters; elsewhere a round
 * trip through encoder and decoder is enough. The tests share no state, so their order does not
 * matter.
 */
#include "engine/netplay/lobby_bodies.h"

#include <gtest/gtest.h>

// The length is passed explicitly because the literals hold NULs, at which a plain C-string
// conversion would stop.
static Bytes Text(const char* psz, size_t n) { return Bytes(psz, psz + n); }

TEST(LobbyBodies, U32BodiesNeedExactlyFourBytes) {
  EXPECT_EQ(DecodeU32Body(Bytes{7, 0, 0, 0}), 7u);
  EXPECT_EQ(DecodeU32Body(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFFu);
  // The fill byte is 1, not 0, so a decoder that read a short or long body anyway would return a
  // nonzero word.
  for (size_t n : {0u, 3u, 5u, 8u}) EXPECT_FALSE(DecodeU32Body(Bytes(n, 1))) << n;
}

TEST(LobbyBodies, GameResultOfAnyOtherSizeIsATerminationWithoutWinner) {
  const Bytes vecGood = EncodeGameResultNotice({1, 2, 1, 500, 2});
  const GameResultBody good = DecodeGameResult(vecGood);
  EXPECT_EQ(good.nWinner, 1u);
  EXPECT_EQ(good.nReason, 2u);
  EXPECT_EQ(good.nNextGameStake, 500u);
  EXPECT_EQ(good.nNextDoubleState, 2u);
  // 19 and 21 miss the size by one byte, 16 and 24 by one whole word. The 0x11 fill would show up
  // in the fields if part of such a body were still read.
  for (size_t n : {0u, 16u, 19u, 21u, 24u}) {
    const GameResultBody bad = DecodeGameResult(Bytes(n, 0x11));
    EXPECT_EQ(bad.nWinner, 0xFFFFFFFFu) << n;
    EXPECT_EQ(bad.nReason, REASON_TERMINATED) << n;
    EXPECT_EQ(bad.nNextGameOffer + bad.nNextGameStake + bad.nNextDoubleState, 0u) << n;
  }
}

TEST(LobbyBodies, SentGameResultSeatCodesTheWinner) {
  const GameResultBody body = DecodeGameResult(EncodeGameResult(REASON_RESIGNED, 1, 1));
  // Winner 1 under first mover 1 goes out as 0x80000001: the raw word is not a side number until
  // it is seat-decoded.
  EXPECT_EQ(body.nWinner, 0x80000001u);
  EXPECT_EQ(body.nReason, REASON_RESIGNED);
  EXPECT_EQ(EncodeGameResult(REASON_RESIGNED, 1, 1).size(), GAME_RESULT_BODY_SIZE);
}

TEST(LobbyBodies, NewGameShorterThan128BytesOrWithoutAFirstMoverIsIgnored) {
  NewGameCommand sent;
  sent.strOpponentName = "Ottavia";
  sent.nOpponentRating = 1530;
  sent.nFirstShooter = 1;
  sent.nTournamentLevel = 3;
  sent.nGameId = 0xCAFE;
  // The last seed occupies bytes 124 to 127, so its survival shows that the array reaches the very
  // end of the body.
  sent.arrSeeds[23] = 99;
  Bytes vecBody = EncodeNewGame(sent);
  const auto got = DecodeNewGame(vecBody);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->strOpponentName, "Ottavia");
  EXPECT_EQ(got->nOpponentRating, 1530u);
  EXPECT_EQ(got->nFirstShooter, 1);
  EXPECT_EQ(got->nTournamentLevel, 3u);
  EXPECT_EQ(got->nGameId, 0xCAFEu);
  EXPECT_EQ(got->arrSeeds[23], 99u);
  // At 129 bytes the body is still accepted and the extra byte ignored; cutting it to 127 then
  // makes it fail.
  vecBody.push_back(0xEE);
  EXPECT_EQ(DecodeNewGame(vecBody)->nGameId, 0xCAFEu);
  vecBody.resize(NEW_GAME_BODY_SIZE - 1);
  EXPECT_FALSE(DecodeNewGame(vecBody));
  // Growing back to 128 bytes restores a valid length, so the refusal below can come only from
  // byte 20, the first mover, being 2.
  vecBody.resize(NEW_GAME_BODY_SIZE);
  vecBody[20] = 2;
  EXPECT_FALSE(DecodeNewGame(vecBody));
  EXPECT_FALSE(DecodeNewGame({}));
}

TEST(LobbyBodies, NewGameNameWithoutNulStopsAtSixteenBytes) {
  Bytes vecBody(NEW_GAME_BODY_SIZE, 0);
  // Twenty letters fill the name (bytes 0 to 15) and the rating (16 to 19). Byte 20 stays 0, a
  // valid first mover, so the body is accepted and only the name's bound is tested.
  std::fill(vecBody.begin(), vecBody.begin() + 20, 'A');  // runs into the rating
  EXPECT_EQ(DecodeNewGame(vecBody)->strOpponentName, std::string(16, 'A'));
}

TEST(LobbyBodies, TournamentTextIsBoundedBySizeNulAnd256) {
  struct Case {
    Bytes vecBody;
    std::string strExpected;
  } arrCases[] = {
      {{}, ""},
      {Text("Cup won\0junk", 12), "Cup won"},
      {Text("no nul", 6), "no nul"},
      {Bytes(300, 'x'), std::string(256, 'x')},
  };
  for (const Case& c : arrCases) EXPECT_EQ(DecodeTournamentText(c.vecBody), c.strExpected);
}

TEST(LobbyBodies, ChatNeedsBothNulsInsideTheCappedBodyAndKeepsTheKindApart) {
  struct Case {
    Bytes vecBody;
    std::optional<std::string> strLine;
  };
  // Literals are split after a hex escape because \x takes as many hex digits as follow: "\x02Ada"
  // would read A, d and a as part of the number. The lengths count the final NUL, so
  // "Ada\0hello\0" is 10 and the same body without its last NUL is 9.
  const Case CASES[] = {
      {Text("Ada\0hello\0", 10), "Ada: hello"},
      {Text("\0\0", 2), ": "},
      {Text("Ada\0hello", 9), std::nullopt},
      {Text("Ada", 3), std::nullopt},
      {{}, std::nullopt},
      {Text("\x02"
            "Ada\0hi\0",
            8),
       "\x02"
       "Ada: hi"},  // locked sender
      {Text("\x03"
            "Ada\0hi\0",
            8),
       "\x03"
       "Ada: hi"},  // watcher
      {Text("\x01"
            "Ada\0hi\0",
            8),
       "Ada: hi"},  // a picked smiley's mark
      {Text("\x02\x01"
            "A\x1F"
            "da\0hi\0",
            10),
       "\x02"
       "Ada: hi"},                              // marks in the name
      {Text("\x09\0\x01hi\0", 6), ": \x01hi"},  // the text is the sender's
  };
  for (const Case& c : CASES) {
    const auto chat = DecodeChat(c.vecBody);
    // Comparing presence first makes it valid to dereference both optionals below.
    ASSERT_EQ(chat.has_value(), c.strLine.has_value()) << c.vecBody.size();
    if (chat) {
      EXPECT_EQ(ChatLineOf(*chat), *c.strLine);
    }
  }
  const auto chat =
      DecodeChat(Text("\x03"
                      "Ada\0hi\0",
                      8));
  EXPECT_EQ(chat->nKind, 3);
  EXPECT_EQ(chat->strName, "Ada");
  // Three name bytes, a NUL, 507 letters and a NUL make exactly 512, the largest body accepted by
  // default. One more letter moves the last NUL to index 512, just outside the cap.
  Bytes vecLong = EncodeChat("Ada", std::string(MAX_CHAT_BODY - 5, 'x'), 0);
  EXPECT_EQ(vecLong.size(), MAX_CHAT_BODY);
  EXPECT_TRUE(DecodeChat(vecLong));
  vecLong.insert(vecLong.begin() + 4, 'y');  // the last NUL now lies beyond the cap
  EXPECT_FALSE(DecodeChat(vecLong));
  EXPECT_TRUE(DecodeChat(vecLong, vecLong.size()));
}

TEST(LobbyBodies, SentChatPutsAControlKindBeforeTheName) {
  EXPECT_EQ(EncodeChat("Ada", "hi", 2), Text("\x02"
                                             "Ada\0hi\0",
                                             8));
  EXPECT_EQ(EncodeChat("Ada", "hi", 0), Text("Ada\0hi\0", 7));
  // 32 is a space, the first value past the control range, so it is left out just as 0 is.
  EXPECT_EQ(EncodeChat("Ada", "hi", 32), Text("Ada\0hi\0", 7));
  EXPECT_EQ(ChatLineOf(*DecodeChat(EncodeChat("Ada", "hi", 0))), "Ada: hi");
}

TEST(LobbyBodies, WordsAreLittleEndian) {
  // Two words give eight bytes: no count or header precedes them.
  EXPECT_EQ(EncodeU32Array({0x01020304, 5}), (Bytes{4, 3, 2, 1, 5, 0, 0, 0}));
}
