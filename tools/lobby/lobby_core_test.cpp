/*
 * Tests the parts of the lobby that need neither a window nor a process: command-line options,
 * scripts, the relay's rules and the log's JSON text. Strings or message bodies go in, and the
 * resulting records, steps, outgoing messages or log text are compared. RelayRules remembers
 * earlier messages, such as a result already announced or a next-game request still waiting, so
 * the order of the OnReceived calls within a test is part of the case.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/netplay/netplay_ids.h"
#include "engine/netplay/seat_coding.h"
#include "tools/lobby/lobby_log.h"
#include "tools/lobby/lobby_options.h"
#include "tools/lobby/lobby_relay.h"
#include "tools/lobby/lobby_script.h"

// Takes the length separately because bodies may hold zero bytes, at which a plain C string would
// end.
static Bytes Text(const char* psz, size_t n) { return Bytes(psz, psz + n); }

TEST(LobbyOptions, RelayedPlayersGetComplementaryRecords) {
  std::string strError;
  auto options = ParseLobbyOptions(
      {"--client", "a.exe", "--client", "b.exe", "--relay", "--name0", "Ada", "--name1", "Brahe",
       "--rating0", "1500", "--rating1", "1400", "--first", "1", "--game-id", "77"},
      strError);
  ASSERT_TRUE(options) << strError;
  const SetupRecord& mine = options->record;
  // Each player is side 0 in his own record, so names and ratings change places and the first
  // mover flips from 1 to 0. Game id and seeds must stay equal, or the two clients would play
  // different games.
  const SetupRecord theirs = OpponentRecord(mine);
  EXPECT_EQ(mine.nMode, MODE_NETWORK);
  EXPECT_EQ(SetupRecord::GetName(theirs.szSide0Name), "Brahe");
  EXPECT_EQ(SetupRecord::GetName(theirs.szSide1Name), "Ada");
  EXPECT_EQ(theirs.nSide0Rating, 1400u);
  EXPECT_EQ(theirs.nSide1Rating, 1500u);
  EXPECT_EQ(mine.nFirstShooter, 1);
  EXPECT_EQ(theirs.nFirstShooter, 0);
  EXPECT_EQ(theirs.nGameId, 77u);
  EXPECT_EQ(std::memcmp(theirs.arrSeeds, mine.arrSeeds, sizeof(mine.arrSeeds)), 0);
  // Guards against a seed list filled with one repeated value, which the comparison above would
  // not notice.
  EXPECT_NE(mine.arrSeeds[0], mine.arrSeeds[1]);
  EXPECT_EQ(WatcherRecord(mine, "Cleo").nMode, MODE_WATCHING);
}

TEST(LobbyOptions, BadCommandLinesAreRefused) {
  // In order: no arguments, no client, two clients without --relay, an unusable mode, an unknown
  // option, an ad cell with two of its three fields, an overlong key, and an option without its
  // value.
  const std::vector<std::vector<std::string>> vecBad = {
      {},
      {"--game", "5"},
      {"--client", "a.exe", "--client", "b.exe"},
      {"--client", "a.exe", "--mode", "x"},
      {"--client", "a.exe", "--bogus", "1"},
      {"--client", "a.exe", "--ad-cells", "1:2"},
      {"--client", "a.exe", "--key", std::string(300, 'k')},
      {"--client"},
  };
  for (const auto& vecArgs : vecBad) {
    std::string strError;
    EXPECT_FALSE(ParseLobbyOptions(vecArgs, strError)) << vecArgs.size();
    EXPECT_FALSE(strError.empty());
  }
  std::string strError;
  // Entries are separated by commas and their fields by colons: "9:3:1" is cell 9 in group 3.
  auto options = ParseLobbyOptions({"--client", "a", "--ad-cells", "7:1:2,9:3:1"}, strError);
  ASSERT_TRUE(options) << strError;
  ASSERT_EQ(options->vecAdCells.size(), 2u);
  EXPECT_EQ(options->vecAdCells[1].nCellId, 9u);
  EXPECT_EQ(options->vecAdCells[1].nGroup, 3);
}

TEST(LobbyScript, StepsAndBodies) {
  std::string strError;
  // The literals join into one text of eight lines. The comment line makes no step, so seven steps
  // are expected and their indexes start at the first "at" line.
  auto steps = ParseScript(
      "# malformed bodies\n"
      "at 100 send 138 hex 01000000 02000000 03000000 04000000\n"
      "at 200 client 1 send 136 text \"Bob\\0hi\"\n"
      "at 300 ping\n"
      "at 300 nodesc\n"
      "on 3 send 3 u32 0\n"
      "at 400 send 4 empty\n"
      "when Z:\\tmp\\end.flag client 2 send 2 u32 0xFFFFFFFF\n",
      strError);
  ASSERT_TRUE(steps) << strError;
  ASSERT_EQ(steps->size(), 7u);
  EXPECT_EQ((*steps)[6].nTrigger, TRIGGER_FILE);
  EXPECT_EQ((*steps)[6].strFile, "Z:\\tmp\\end.flag");
  EXPECT_EQ((*steps)[6].nClient, 2);
  EXPECT_EQ((*steps)[6].vecBody, EncodeU32Body(0xFFFFFFFF));
  // Four groups of eight hex digits are four bytes each, 16 in all; the blanks between them add
  // nothing.
  EXPECT_EQ((*steps)[0].vecBody.size(), 16u);
  EXPECT_EQ((*steps)[1].nClient, 1);
  // The script holds a backslash and a 0, which the parser turns into one zero byte: 3 + 1 + 2 = 6
  // bytes.
  EXPECT_EQ((*steps)[1].vecBody, Text("Bob\0hi", 6));
  EXPECT_EQ((*steps)[2].nAction, ACTION_PING);
  EXPECT_EQ((*steps)[3].nAction, ACTION_NODESC);
  EXPECT_EQ((*steps)[4].nTrigger, TRIGGER_ON);
  EXPECT_EQ((*steps)[4].nOnId, 3u);
  EXPECT_EQ((*steps)[4].vecBody, EncodeU32Body(0));
  EXPECT_TRUE((*steps)[5].vecBody.empty());
  // Among these are an odd number of hex digits, an unknown escape, words left over after a
  // complete step, an unknown trigger, and \x with one digit in place of two.
  for (const char* pszBad : {"at x send 1 empty", "at 1 send 1 hex 0", "at 1 send 1 text \"a\\q\"",
                             "at 1 jump", "at 1 ping extra", "later 1 ping", "at 1 send 2 u32 z",
                             "at 1 send 2 text \"\\x4\"", "when", "when Z:\\f jump"})
    EXPECT_FALSE(ParseScript(pszBad, strError)) << pszBad;
  // After C++ has read the literal, the parser sees four escapes, and the body is A, a backslash,
  // a quote and a newline.
  EXPECT_EQ(ParseBody("text \"\\x41\\\\\\\"\\n\""), Text("A\\\"\n", 4));
}

TEST(LobbyRelay, GameCommandsReachTheOtherPlayerAndTheWatcherUnchanged) {
  // The arguments are whether a second player is relayed, whether a watcher takes part, and the
  // seed for the next game, if there is one.
  RelayRules relay(true, true, std::nullopt);
  const Bytes vecOffer = EncodeU32Body(EncodeSeat(16, 1));
  const auto vecOut = relay.OnReceived(0, NETID_DRAW_STATE, vecOffer);
  ASSERT_EQ(vecOut.size(), 2u);
  EXPECT_EQ(vecOut[0].nClient, 1);
  EXPECT_EQ(vecOut[1].nClient, CLIENT_WATCHER);
  // The body is passed on unchanged; the receiver's own first mover, 0 against the sender's 1,
  // turns seat 16 into 17 on decoding.
  EXPECT_EQ(DecodeSeat(ReadU32(vecOut[0].vecBody.data()), 0), 17u);
  EXPECT_EQ(relay.OnReceived(1, NETID_GAME_DATA, Text("BGF1.0", 6))[0].nClient, 0);
  // A watcher's chat reaches both players, but a game result from a watcher is ignored.
  EXPECT_EQ(relay.OnReceived(CLIENT_WATCHER, NETID_CHAT, EncodeChat("C", "hi", 0)).size(), 2u);
  EXPECT_TRUE(relay.OnReceived(CLIENT_WATCHER, NETID_GAME_RESULT, Bytes(20, 0)).empty());
  // The exit code and the ad statistics are meant for the lobby itself and go to nobody else.
  EXPECT_TRUE(relay.OnReceived(0, NETID_EXIT_CODE, EncodeU32Body(0)).empty());
  EXPECT_TRUE(relay.OnReceived(0, NETID_AD_STATS, EncodeU32Body(1)).empty());
}

// First movers as the lobby hands them out: 1 at client 0 and at the watcher (who sees
// client 0's seats), 0 at client 1.
TEST(LobbyRelay, FirstResultOfAGameIsTheNoticeForEveryClient) {
  const uint32_t RESIGNED = 1;
  RelayRules relay(true, true, 555u);
  // Encoded with client 1's own first mover, 0, so winner 0 is the sender.
  const Bytes vecWon = EncodeGameResult(RESIGNED, 0, 0);  // client 1: "I won"
  const auto vecOut = relay.OnReceived(1, NETID_GAME_RESULT, vecWon);
  ASSERT_EQ(vecOut.size(), 3u);
  const uint8_t arrFirst[] = {1, 0, 1};
  const uint32_t arrWinner[] = {1, 0, 1};  // the opponent at client 0, itself at client 1
  // Relies on the notices coming in client order, so that the index serves as client number too.
  for (int nClient = 0; nClient < MAX_CLIENTS; ++nClient) {
    EXPECT_EQ(vecOut[nClient].nClient, nClient);
    EXPECT_EQ(vecOut[nClient].nId, NETID_GAME_RESULT);
    const GameResultBody result = DecodeGameResult(vecOut[nClient].vecBody);
    EXPECT_EQ(DecodeSeat(result.nWinner, arrFirst[nClient]), arrWinner[nClient]) << nClient;
    EXPECT_EQ(result.nReason, RESIGNED);
  }
  // The other player's report of the same end, and any later one, is not passed on.
  EXPECT_TRUE(relay.OnReceived(0, NETID_GAME_RESULT, EncodeGameResult(0, 1, 1)).empty());
  EXPECT_TRUE(relay.OnReceived(1, NETID_GAME_RESULT, vecWon).empty());
  // The next game of the match ends with a notice of its own.
  relay.OnReceived(0, NETID_NEXT_GAME, EncodeU32Body(1));
  // Both players have asked for the next game, which lets a result through again.
  relay.OnReceived(1, NETID_NEXT_GAME, EncodeU32Body(1));
  EXPECT_EQ(relay.OnReceived(0, NETID_GAME_RESULT, EncodeGameResult(0, 255, 1)).size(), 3u);
  // Without a relay the lobby's script answers the player; only a watcher hears of it.
  RelayRules single(false, true, std::nullopt);
  const auto vecSingle = single.OnReceived(0, NETID_GAME_RESULT, vecWon);
  ASSERT_EQ(vecSingle.size(), 1u);
  EXPECT_EQ(vecSingle[0].nClient, CLIENT_WATCHER);
  EXPECT_TRUE(
      RelayRules(false, false, std::nullopt).OnReceived(0, NETID_GAME_RESULT, vecWon).empty());
}

TEST(LobbyRelay, NextGameRequestsAreAnswered) {
  RelayRules noSeed(true, false, std::nullopt);
  // With no seed to hand out the lobby cannot start another game, so the asking client alone is
  // answered at once, with 0.
  auto vecOut = noSeed.OnReceived(1, NETID_NEXT_GAME, EncodeU32Body(1));
  ASSERT_EQ(vecOut.size(), 1u);
  EXPECT_EQ(vecOut[0].nClient, 1);
  EXPECT_EQ(vecOut[0].vecBody, EncodeU32Body(0));

  RelayRules seeded(true, true, 555u);
  // The first request waits without an answer; the other player's request then releases the seed
  // to both players and the watcher.
  EXPECT_TRUE(seeded.OnReceived(0, NETID_NEXT_GAME, EncodeU32Body(1)).empty());
  vecOut = seeded.OnReceived(1, NETID_NEXT_GAME, EncodeU32Body(1));
  ASSERT_EQ(vecOut.size(), 3u);
  for (const Outgoing& out : vecOut) EXPECT_EQ(out.vecBody, EncodeU32Body(555));
  // A body of 0 does not wait for the other player: three messages go out at once.
  vecOut = seeded.OnReceived(0, NETID_NEXT_GAME, EncodeU32Body(0));
  ASSERT_EQ(vecOut.size(), 3u);
  EXPECT_EQ(vecOut[0].vecBody, EncodeU32Body(0));
  // One byte is too short for a 32-bit value, so the request is ignored.
  EXPECT_TRUE(seeded.OnReceived(0, NETID_NEXT_GAME, Bytes{1}).empty());
}

TEST(LobbyLog, BodiesAreDecodedOrShownAsHex) {
  EXPECT_EQ(DecodeBodyJson(NETID_EXIT_CODE, EncodeU32Body(0x20000001)), "{\"value\":536870913}");
  // The winner is logged as it was sent, not decoded: 2147483649 is 0x80000001, a 1 with the top
  // bit set.
  EXPECT_EQ(DecodeBodyJson(NETID_GAME_RESULT, EncodeGameResult(1, 1, 1)),
            "{\"winner\":2147483649,\"reason\":1,\"offer\":0,\"stake\":0,\"double\":0}");
  // A body that does not fit its message type is shown as hex, so the log never loses what
  // arrived.
  EXPECT_EQ(DecodeBodyJson(NETID_GAME_RESULT, Bytes(3, 0xAB)), "{\"hex\":\"ababab\"}");
  EXPECT_EQ(DecodeBodyJson(NETID_CHAT, EncodeChat("A\"b", "x\ny", 0)),
            "{\"name\":\"A\\\"b\",\"text\":\"x\\u000ay\"}");
  EXPECT_EQ(DecodeBodyJson(NETID_CHAT, Text("A\0b", 3)), "{\"hex\":\"410062\"}");
  EXPECT_EQ(DecodeBodyJson(NETID_AD_STATS, EncodeU32Array({0, 1500})), "{\"words\":[0,1500]}");
  // The line must end with the closing brace of the object: LobbyHost::SendTo cuts that character
  // off to append its "acked" field.
  EXPECT_EQ(MessageLine(5, "in", 1, 6, EncodeU32Body(1)),
            "{\"t\":5,\"dir\":\"in\",\"client\":1,\"id\":6,\"name\":\"NETID_AD_STATS\","
            "\"size\":4,\"body\":{\"words\":[1]}}");
}
