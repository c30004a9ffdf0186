/*
 * Feeds commands to the dispatcher and compares the session calls it makes, written as text, and
 * the link state it leaves behind. A fake session records the calls in order, so a missing, extra
 * or altered call fails the comparison. The tables cover delivered commands, dropped ones and the
 * lobby states, which alone move the link state.
 */
#include "engine/netplay/lobby_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/netplay/seat_coding.h"

namespace {

// Records every call as one line, so a test states the whole effect of a command.
class RecordingSession : public LobbySession {
 public:
  // Tests run with first mover 0 on the receiving side, so a value encoded under first mover 1
  // must change on the way in.
  uint8_t m_nFirstShooter = 0;
  bool m_bBusy = false;
  std::vector<std::string> m_vecCalls;

  bool IsViewBusy() const override { return m_bBusy; }
  uint8_t GetFirstShooter() const override { return m_nFirstShooter; }
  std::string GetPlayerName() const override { return "Ada"; }
  void Pause(uint32_t n) override { Log("Pause " + std::to_string(n)); }
  void Resume() override { Log("Resume"); }
  void QuitSession() override { Log("Quit"); }
  void OnNextGame(uint32_t n) override { Log("NextGame " + std::to_string(n)); }
  void OnNewGame(const NewGameCommand& b) override { Log("NewGame " + b.strOpponentName); }
  void OnTournamentFinished(const std::string& s) override { Log("TournamentEnd " + s); }
  void OnMoveRecord(const std::vector<uint8_t>& v) override {
    Log("Move " + std::string(v.begin(), v.end()));
  }
  void OnChatLine(const std::string& s) override { Log("Chat " + s); }
  void GameOver(uint32_t w, uint32_t r, bool bNet, uint32_t o, uint32_t s, uint32_t d) override {
    // The cast prints the no-winner value 0xFFFFFFFF as -1.
    Log("GameOver " + std::to_string(static_cast<int32_t>(w)) + " " + std::to_string(r) +
        (bNet ? " net " : " local ") + std::to_string(o) + " " + std::to_string(s) + " " +
        std::to_string(d));
  }
  void OnDoubleState(uint32_t n) override { Log("Double " + std::to_string(n)); }
  void OnDrawState(uint32_t n) override { Log("Draw " + std::to_string(n)); }

 private:
  void Log(const std::string& s) { m_vecCalls.push_back(s); }
};

ReceivedCommand Command(uint32_t nId, Bytes vecBody) { return {nId, std::move(vecBody)}; }

}  // namespace

TEST(LobbyDispatch, EachCommandReachesItsHandlerWithSeatsDecoded) {
  struct Case {
    ReceivedCommand command;
    // Winner 0x80000001 decodes to side 0 here. Draw state 16, encoded under first mover 1,
    // arrives as 17, while 255 passes through unchanged. The 16-byte result shows the wrong-size
    // path: no winner, reason 7, zeros for the rest. "Rival" leaves the other fields at their
    // defaults, and first mover 0 is valid.
    std::string strCall;
  } arrCases[] = {
      {Command(NETID_NEXT_GAME, EncodeU32Body(42)), "NextGame 42"},
      {Command(NETID_NEW_GAME, EncodeNewGame({"Rival"})), "NewGame Rival"},
      {Command(NETID_TOURNAMENT_END, {}), "TournamentEnd "},
      {Command(NETID_GAME_DATA, {'B', 'G', 'F'}), "Move BGF"},
      {Command(NETID_GAME_DATA, {}), "Move "},
      {Command(NETID_CHAT, EncodeChat("Ada", "hi", 0)), "Chat Ada: hi"},
      {Command(NETID_GAME_RESULT, EncodeGameResultNotice({0x80000001, 2, 1, 300, 4})),
       "GameOver 0 2 net 1 300 4"},
      {Command(NETID_GAME_RESULT, Bytes(16, 0)), "GameOver -1 7 net 0 0 0"},
      {Command(NETID_DRAW_STATE, EncodeU32Body(EncodeSeat(16, 1))), "Draw 17"},
      {Command(NETID_DOUBLE_STATE, EncodeU32Body(255)), "Double 255"},
  };
  for (const Case& c : arrCases) {
    RecordingSession session;  // first mover 0: the sender above moved first
    int32_t nLinkState = LINK_UP;
    DispatchLobbyCommand(c.command, session, nLinkState);
    // Comparing the whole list, not just its last entry, also catches a command that triggers two
    // calls.
    EXPECT_EQ(session.m_vecCalls, std::vector<std::string>{c.strCall}) << c.command.dwData;
    EXPECT_EQ(nLinkState, LINK_UP);
  }
}

TEST(LobbyDispatch, MalformedAndUnknownCommandsAreDropped) {
  // The first entries fail on the body: one byte short, one too many, none at all, or a chat text
  // without its closing NUL. The last two carry a valid four-byte word, so only their ids can get
  // them dropped.
  const ReceivedCommand arrCommands[] = {
      Command(NETID_NEXT_GAME, {1, 2, 3}),
      Command(NETID_DRAW_STATE, {1, 0, 0, 0, 0}),
      Command(NETID_DOUBLE_STATE, {}),
      Command(NETID_LOBBY_STATE, {7, 0, 0}),
      Command(NETID_NEW_GAME, Bytes(127, 0)),
      Command(NETID_CHAT, {'A', 0, 'h', 'i'}),
      Command(NETID_EXIT_CODE, EncodeU32Body(0)),
      Command(99, EncodeU32Body(0)),
  };
  for (const ReceivedCommand& command : arrCommands) {
    RecordingSession session;
    int32_t nLinkState = LINK_UP;
    DispatchLobbyCommand(command, session, nLinkState);
    // The message is built only when the check fails, so m_vecCalls[0] is not read from an empty
    // list.
    EXPECT_TRUE(session.m_vecCalls.empty()) << command.dwData << ": " << session.m_vecCalls[0];
    EXPECT_EQ(nLinkState, LINK_UP);
  }
}

TEST(LobbyDispatch, LobbyStatesMoveTheLinkState) {
  struct Case {
    uint32_t nState;
    int32_t nLinkAfter;
    std::vector<std::string> vecCalls;
  } arrCases[] = {
      {1, LINK_RESTORING, {"Pause 1"}}, {2, LINK_RESTORING, {"Pause 2"}},
      {7, LINK_UP, {"Resume"}},         {0xFFFFFFFF, LINK_ENDED_BY_LOBBY, {"Quit"}},
      {3, LINK_SEND_FAILED, {}},
  };
  for (const Case& c : arrCases) {
    RecordingSession session;
    // Starting from a failed link lets the table tell "set to LINK_UP" from "left alone": state 7
    // must change the value, while the unknown state 3 must keep it and call nothing.
    int32_t nLinkState = LINK_SEND_FAILED;
    DispatchLobbyCommand(Command(NETID_LOBBY_STATE, EncodeU32Body(c.nState)), session, nLinkState);
    EXPECT_EQ(nLinkState, c.nLinkAfter) << c.nState;
    EXPECT_EQ(session.m_vecCalls, c.vecCalls) << c.nState;
  }
}
