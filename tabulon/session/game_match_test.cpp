// Two sessions of one network chess game (and a watcher) wired back to back through a
// lobby that seat-codes sides and offer states: game over and the lobby's notices, offers
// and their lapses on the real session, the clock's expiry, next game and new opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/netplay/lobby_bodies.h"
#include "engine/netplay/seat_coding.h"
#include "engine/random/random_mt.h"
#include "engine/setup/setup_record.h"
#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "tabulon/board/board_types.h"
#include "tabulon/session/game.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

namespace {

struct RecordingInterface final : InterfacePort {
  std::map<int, bool> mapShown;
  std::vector<int> arrOpened, arrEvents, arrPanes, arrPopups;
  void ShowWindow(int nWindow, bool bShow) override { mapShown[nWindow] = bShow; }
  void OpenWindowById(int nWindow) override { arrOpened.push_back(nWindow); }
  void UpdateWindow(int) override {}
  void UpdateIndicatorPane(int nPane) override { arrPanes.push_back(nPane); }
  void PopupIndicatorPane(int nPane, int) override { arrPopups.push_back(nPane); }
  // Other kinds of event are dropped, so the vector holds window ids alone. Windows opened at once
  // go to arrOpened instead, and a test has to look in the list that matches the call.
  void QueueEvent(int nKind, int nCode) override {
    if (nKind == UI_EVENT_OPEN_WINDOW) arrEvents.push_back(nCode);
  }
  void StopSoundEvent(int) override {}
  int Count(int nWindowEvent) const {
    return static_cast<int>(std::count(arrEvents.begin(), arrEvents.end(), nWindowEvent));
  }
};

class Lobby;

// One client: it is the lobby port its own game sends through, and it owns that game's timers and
// interface. The game is declared last and so is destroyed first, while the objects it was given
// are still there.
struct Seat final : LobbyPort {
  Lobby* pLobby = nullptr;
  FakeTimerQueue queue;
  FakeTickClock ticks;
  ExpiryRelay relay;
  RecordingInterface ui;
  Game game;

  bool IsNetMode() const override { return true; }
  bool SendGameData(const std::vector<uint8_t>& bytes) override;
  bool SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) override;
  bool SendDoubleState(int32_t nState, int32_t nFirstMover) override;
  bool SendDrawState(int32_t nState, int32_t nFirstMover) override;
  bool SendChat(const std::string&, int) override { return true; }
  // A fired timer only reaches the game through the relay, so the tests call this after FireLive.
  void Frame() { relay.CarryOut(); }
};

// The lobby: passes records and offer states to the other seats, collects results and
// sends its game-over notice to every seat, each seat-coded as the real one does.
class Lobby {
 public:
  // The winner stays in its seat-coded form, because side 0 is a different player at each client
  // and only the recipient's first mover tells how to read it.
  struct Result {
    Seat* pFrom;
    int32_t nReason;
    uint32_t nWireWinner;
  };
  std::vector<Seat*> arrSeats;
  std::vector<Result> arrResults;

  // Messages are queued and not handed over at once, so a game that sends from inside one of its
  // own methods is not called back before that method has finished. The sender gets no copy.
  void Post(Seat* pFrom, int nKind, uint32_t nWire, std::vector<uint8_t> bytes = {}) {
    for (Seat* pTo : arrSeats)
      if (pTo != pFrom) m_queue.push_back({pTo, nKind, nWire, bytes});
  }
  // Runs until the queue is empty, which includes messages posted by the handlers it calls. That
  // is why each message is copied and popped before its game sees it.
  void Deliver() {
    while (!m_queue.empty()) {
      const Message msg = m_queue.front();
      m_queue.pop_front();
      Game& game = msg.pTo->game;
      const auto nFirst = static_cast<uint32_t>(game.GetFirstShooter());
      // The recipient's own first mover decides the decoding: 16 sent by the client with first
      // mover 0 reads as 17 at first mover 1, and as 16 at the watcher, whose first mover is also
      // 0. Game data posts 0 here and the result goes unused.
      const auto nState = static_cast<int32_t>(DecodeSeat(msg.nWire, nFirst));
      if (msg.nKind == NETID_GAME_DATA)
        game.OnMoveRecord(msg.bytes);
      else if (msg.nKind == NETID_DOUBLE_STATE)
        game.OnDoubleState(nState);
      else
        game.OnDrawState(nState);
    }
  }
  // The lobby's result notice, with the winner as the first result reported it.
  void Notify(const uint32_t* pTail = nullptr) {
    // The tail, when given, is three words: 1 if a next game is offered, then its stake and its
    // double state. A failed assertion leaves only this helper, not the calling test.
    ASSERT_FALSE(arrResults.empty());
    const Result& result = arrResults.front();
    // The reporter gets the notice too. Its local end opened no window, so without this it would
    // wait for one.
    for (Seat* pSeat : arrSeats) {
      const auto nFirst = static_cast<uint32_t>(pSeat->game.GetFirstShooter());
      pSeat->game.GameOver(result.nReason,
                           static_cast<int32_t>(DecodeSeat(result.nWireWinner, nFirst)), true,
                           pTail);
    }
  }

  static constexpr int NETID_GAME_DATA = 134, NETID_DOUBLE_STATE = 142, NETID_DRAW_STATE = 143;

 private:
  struct Message {
    Seat* pTo;
    int nKind;
    uint32_t nWire;
    std::vector<uint8_t> bytes;
  };
  std::deque<Message> m_queue;
};

// The sending methods are defined down here because they use members of Lobby, which is only
// declared when Seat is defined.
bool Seat::SendGameData(const std::vector<uint8_t>& bytes) {
  pLobby->Post(this, Lobby::NETID_GAME_DATA, 0, bytes);
  return true;
}
// Results do not enter the message queue. They wait in arrResults until a test calls Notify, so
// the state between a game's end and the notice can be checked.
bool Seat::SendGameResult(int32_t nReason, int32_t nWinner, int32_t nFirstMover) {
  pLobby->arrResults.push_back(
      {this, nReason,
       EncodeSeat(static_cast<uint32_t>(nWinner), static_cast<uint32_t>(nFirstMover))});
  return true;
}
// The state goes out as the sender sees it, and the seat coding turns an offer sent into an offer
// received at the opponent.
bool Seat::SendDoubleState(int32_t nState, int32_t nFirstMover) {
  pLobby->Post(this, Lobby::NETID_DOUBLE_STATE,
               EncodeSeat(static_cast<uint32_t>(nState), static_cast<uint32_t>(nFirstMover)));
  return true;
}
bool Seat::SendDrawState(int32_t nState, int32_t nFirstMover) {
  pLobby->Post(this, Lobby::NETID_DRAW_STATE,
               EncodeSeat(static_cast<uint32_t>(nState), static_cast<uint32_t>(nFirstMover)));
  return true;
}

constexpr uint32_t GAME_ID = 0x5EED1234;

// Each player is side 0 at their own client, so the names swap with the first mover: with 0 the
// sides are Alma and Bruno, with 1 Bruno and Alma. Either way Alma moves first.
SetupRecord MakeSetup(uint32_t nMode, uint8_t nFirstShooter) {
  SetupRecord setup;
  setup.nGameKind = GAME_TYPE_CHESS;
  setup.nMode = nMode;
  SetupRecord::SetName(setup.szSide0Name, nFirstShooter == 0 ? "Alma" : "Bruno");
  SetupRecord::SetName(setup.szSide1Name, nFirstShooter == 0 ? "Bruno" : "Alma");
  SetupRecord::SetName(setup.szWatcherName, "Wanda");
  setup.nFirstShooter = nFirstShooter;
  setup.nSecondsPerGame = 60;
  // A double may be offered from the first move, unlike a draw, which has to wait for a record.
  setup.nDoubleState = OFFER_ALLOWED;
  setup.nGameId = GAME_ID;
  // All the clients get the same list, as they would have to in order to draw the same random
  // values.
  for (uint32_t i = 0; i < SETUP_NUM_SEEDS; ++i) setup.arrSeeds[i] = 1000 + 37 * i;
  return setup;
}

// Alma (a) moves first; Bruno (b) is her opponent; Wanda (w) watches Alma against Bruno.
struct Match {
  // Declared before the seats so that it outlives them, since each seat holds a pointer to it.
  Lobby lobby;
  Seat a, b, w;

  Match() {
    Join(a, MakeSetup(MODE_NETWORK, 0));
    Join(b, MakeSetup(MODE_NETWORK, 1));
    Join(w, MakeSetup(MODE_WATCHING, 0));
  }
  // The game keeps working through the seat it is given here, so a Match must stay where it was
  // built. The ports and timers go in before the game is created and play starts.
  void Join(Seat& seat, const SetupRecord& setup) {
    seat.pLobby = &lobby;
    lobby.arrSeats.push_back(&seat);
    seat.game.SetLobby(&seat);
    seat.game.SetInterface(&seat.ui);
    seat.game.SetTimers(seat.queue, seat.ticks, seat.relay);
    ASSERT_TRUE(seat.game.CreateGame(setup));
    seat.game.StartPlay();
  }
};

// All three name the same player: Alma is side 0 at her own client and at the watcher's, and side
// 1 at Bruno's.
TEST(GameMatch, SidesAgreeAcrossTheLobby) {
  Match m;
  EXPECT_EQ(m.a.game.GetActiveSide(), 0);
  EXPECT_EQ(m.b.game.GetActiveSide(), 1);
  EXPECT_EQ(m.w.game.GetActiveSide(), 0);
  EXPECT_EQ(m.a.game.GetTimerState(), TIMER_STARTED);
  EXPECT_EQ(m.a.queue.LiveCount(), 1u);  // only the side to move at its own client runs
  EXPECT_EQ(m.b.queue.LiveCount(), 0u);
}

TEST(GameMatch, ClockRunOutReportsOneResultForTheOpponent) {
  Match m;
  m.a.queue.FireLive();
  m.a.Frame();
  // A second frame without a new expiry must not report the result again.
  m.a.Frame();
  ASSERT_EQ(m.lobby.arrResults.size(), 1u);
  EXPECT_EQ(m.lobby.arrResults[0].nReason, GAME_OVER_TIMEOUT);
  EXPECT_EQ(m.lobby.arrResults[0].nWireWinner, 1u);  // Alma's side 1, first mover 0
  m.lobby.Notify();
  // Wire value 1 was coded with first mover 0. Bruno's first mover is 1, so the side flips to 0.
  EXPECT_EQ(m.b.game.GetWinner(), 0);  // Bruno is his own side 0
  EXPECT_EQ(m.a.game.GetWinner(), 1);
  EXPECT_EQ(m.a.game.GetCurrentTimeLeft(), 0);
}

// Own end plus one notice; an end elsewhere gives two notices; any further one is ignored.
TEST(GameMatch, NoticeCounterTakesAtMostTwoNoticesPerGame) {
  Match m;
  // A local end sets Alma's notice counter to 1, so the first notice raises it to 2 and opens her
  // one window, and the next two are ignored. Bruno's and Wanda's counters start at 0, so two
  // notices open a window each.
  m.a.game.GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
  for (int i = 0; i < 3; ++i) m.lobby.Notify();
  EXPECT_EQ(m.a.ui.Count(WND_GAME_OVER), 1);
  EXPECT_EQ(m.b.ui.Count(WND_GAME_OVER), 2);
  EXPECT_EQ(m.w.ui.Count(WND_GAME_OVER), 2);
  EXPECT_EQ(m.b.game.GetGameOverReason(), GAME_OVER_RESIGNED);
}

// The watcher gets the same tail, but both her sides are remote, so she falls through to the plain
// game-over window. The setup has no tournament levels, which would lead to the round-finished
// window instead.
TEST(GameMatch, NextGameOfferOpensTheNextGameWindowOnlyForPlayers) {
  Match m;
  m.a.game.GameOver(GAME_OVER_FINISHED, 0, false, nullptr);
  const uint32_t arrTail[3] = {1, 250, OFFER_NONE};
  m.lobby.Notify(arrTail);
  EXPECT_EQ(m.a.ui.Count(WND_NEXT_GAME), 1);
  EXPECT_EQ(m.b.ui.Count(WND_NEXT_GAME), 1);
  int nFun = 0, nStake = 0;
  m.b.game.GetNextGameStake(nFun, nStake);
  EXPECT_EQ(nStake, 250);
  EXPECT_EQ(m.b.game.GetDoubleState(), OFFER_NONE);
  EXPECT_EQ(m.w.ui.Count(WND_NEXT_GAME), 0);
  EXPECT_EQ(m.w.ui.Count(WND_GAME_OVER), 1);
}

TEST(GameMatch, DoubleLapseResignsAndTheOfferArrivesAsReceived) {
  Match m;
  ASSERT_EQ(m.a.game.OfferDouble(), 1);
  m.lobby.Deliver();
  EXPECT_EQ(m.b.game.GetDoubleState(), OFFER_RECEIVED);
  // Wanda shares Alma's first mover, so the state reaches her unchanged and shows the offer from
  // Alma's side.
  EXPECT_EQ(m.w.game.GetDoubleState(), OFFER_SENT);
  EXPECT_EQ(m.b.ui.arrOpened, std::vector<int>{WND_DOUBLE_OFFERED});
  EXPECT_EQ(m.a.game.GetTimerState(), TIMER_IDLE);  // Alma's clock held by her offer
  m.b.queue.FireLive();                             // Bruno's 32 s run out
  m.b.Frame();
  // The lapse has already resigned the game, so an answer after it does nothing, and the single
  // result below shows that no second one is sent.
  EXPECT_EQ(m.b.game.AnswerDouble(), 0);
  ASSERT_EQ(m.lobby.arrResults.size(), 1u);
  EXPECT_EQ(m.lobby.arrResults[0].nReason, GAME_OVER_RESIGNED);
  m.lobby.Notify();
  // Bruno reported his side 1 as winner with first mover 1, which is Alma's side 0.
  EXPECT_EQ(m.a.game.GetWinner(), 0);
  // Game over withdraws her offer and closes its window.
  EXPECT_EQ(m.a.game.GetDoubleState(), OFFER_NONE);
  // The entry is checked first because indexing the map would create a missing one as false, and
  // the next check would pass without the window having been hidden.
  ASSERT_EQ(m.a.ui.mapShown.count(WND_DOUBLE_SENT), 1u);
  EXPECT_FALSE(m.a.ui.mapShown[WND_DOUBLE_SENT]);
}

// A record from the opponent that hands the turn back to side 0 (white, the first mover)
// with the position unchanged: after it, a draw may be offered.
void ReceiveTurnBack(Seat& seat) {
  // Two plies ahead and without move text, the record is loaded whole and not replayed. From ply 0
  // it says 2, as if both players had moved.
  const std::string strText = "BGF1.0[PlyCount '" + std::to_string(seat.game.GetPlyCount() + 2) +
                              "'][ActiveColor '2'][WhiteTimeRemain '60'][BlackTimeRemain '60']" +
                              "[Fen '" + seat.game.GetBoardGame()->SavePosition() + "']";
  // The record goes straight to this one seat, so the other clients keep their ply count.
  seat.game.OnMoveRecord(std::vector<uint8_t>(strText.begin(), strText.end()));
}

TEST(GameMatch, AcceptedDrawEndsBothGamesAsADraw) {
  Match m;
  EXPECT_EQ(m.a.game.OfferDraw(), -1);  // not before a record handed the turn over
  ReceiveTurnBack(m.a);
  ASSERT_TRUE(m.a.game.IsDrawAllowed());
  ASSERT_EQ(m.a.game.OfferDraw(), 1);
  m.lobby.Deliver();
  EXPECT_EQ(m.b.game.GetDrawState(), OFFER_RECEIVED);
  EXPECT_EQ(m.b.ui.arrOpened, std::vector<int>{WND_DRAW_OFFERED});
  // Accepting is itself a message, so Alma learns of it only with the next delivery, which also
  // hides her waiting window.
  EXPECT_EQ(m.b.game.AnswerDraw(true), 1);
  m.lobby.Deliver();
  ASSERT_EQ(m.a.ui.mapShown.count(WND_DRAW_SENT), 1u);
  EXPECT_FALSE(m.a.ui.mapShown[WND_DRAW_SENT]);
  ASSERT_EQ(m.lobby.arrResults.size(), 1u);
  // 255 passes the seat coding unchanged, so a draw reads the same at every client.
  EXPECT_EQ(m.lobby.arrResults[0].nWireWinner, 255u);
  m.lobby.Notify();
  EXPECT_EQ(m.a.game.GetWinner(), WINNER_DRAW);
  EXPECT_EQ(m.a.game.GetGameOverReason(), GAME_OVER_FINISHED);
}

TEST(GameMatch, LapsedDrawOfferIsRefusedAndAlmasClockRunsAgain) {
  Match m;
  ReceiveTurnBack(m.a);
  ASSERT_EQ(m.a.game.OfferDraw(), 1);
  m.lobby.Deliver();
  m.b.queue.FireLive();  // Bruno's 62 s run out
  m.b.Frame();
  // The lapse sends a refusal, which has to be delivered before Alma's clock can go on.
  m.lobby.Deliver();
  EXPECT_EQ(m.a.game.GetDrawState(), OFFER_REFUSED);
  EXPECT_EQ(m.b.game.GetDrawState(), OFFER_REFUSED);
  EXPECT_FALSE(m.a.game.IsPaused());
  EXPECT_EQ(m.a.game.GetTimerState(), TIMER_STARTED);
  // A lapsed draw offer costs nothing, whereas a lapsed double resigns the game.
  EXPECT_TRUE(m.lobby.arrResults.empty());
}

TEST(GameMatch, NextGameWithSeedZeroKeepsTheFinishedBoard) {
  Match m;
  // Any position other than the opening one will do: it lets the test tell a board that was kept
  // from one that was set up again.
  const std::string strPosition =
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R 0 AHah -";
  ASSERT_TRUE(m.b.game.GetBoardGame()->LoadPosition(strPosition));
  const std::string strBefore = m.b.game.GetBoardGame()->SavePosition();
  m.a.game.GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
  m.lobby.Notify();
  // Zero means the next game was refused, and the session returns before it resets the winner, the
  // game-over flag or the board.
  m.b.game.OnNextGame(0);
  EXPECT_EQ(m.b.game.GetBoardGame()->SavePosition(), strBefore);
  EXPECT_TRUE(m.b.game.IsGameOver());
  EXPECT_EQ(m.b.ui.arrOpened.back(), WND_NEXT_GAME_REFUSED);
  m.b.game.OnNextGame(77);
  EXPECT_NE(m.b.game.GetBoardGame()->SavePosition(), strBefore);
  EXPECT_FALSE(m.b.game.IsGameOver());
  EXPECT_EQ(m.b.game.GetWinner(), WINNER_NONE);
}

// The generator value that a session seeded from this list shuffled by nSeed draws first.
uint32_t FirstDraw(const std::vector<uint32_t>& arrSeeds, uint32_t nSeed,
                   std::vector<uint32_t>* pShuffled = nullptr) {
  // A separate game does the shuffling, so the list of the game under test stays untouched.
  Game scratch;
  scratch.SetSeeds(arrSeeds);
  scratch.ShuffleSeeds(nSeed);
  if (pShuffled) *pShuffled = scratch.GetSeeds();
  // This reseeds the one shared generator, so the expected value has to be worked out before the
  // session under test seeds it for itself.
  RandomMT::Instance()->SeedFromList(scratch.GetSeeds().data(), scratch.GetSeeds().size());
  return RandomMT::Instance()->Next();
}

TEST(GameMatch, NextGameReseedsFromACopyOfTheSeedList) {
  Match m;
  m.a.game.GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
  m.lobby.Notify();
  const std::vector<uint32_t> arrMatchSeeds = m.a.game.GetSeeds();
  const uint32_t nExpected = FirstDraw(arrMatchSeeds, 0xABCDEF01);
  m.a.game.OnNextGame(0xABCDEF01);
  EXPECT_EQ(RandomMT::Instance()->Next(), nExpected);
  // The shuffle for this game was made on the list and then undone from a copy, so the next game
  // starts from the same match seeds.
  EXPECT_EQ(m.a.game.GetSeeds(), arrMatchSeeds);
  EXPECT_EQ(m.a.game.GetSeed(), 0xABCDEF01u);
  EXPECT_EQ(m.a.game.GetTimerState(), TIMER_STARTED);
}

// The first mover is passed on unchecked, so that a test can also build a command the session must
// refuse.
NewGameCommand NewOpponent(uint8_t nFirstShooter, uint32_t nGameId) {
  NewGameCommand body;
  body.strOpponentName = "Carla";
  body.nOpponentRating = 1500;
  body.nFirstShooter = nFirstShooter;
  body.nTournamentLevel = 2;
  body.nGameId = nGameId;
  for (uint32_t i = 0; i < 24; ++i) body.arrSeeds[i] = 5000 + 11 * i;
  return body;
}

TEST(GameMatch, NewGameKeepsTheShuffledList) {
  Match m;
  m.a.game.GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
  m.lobby.Notify();
  const NewGameCommand body = NewOpponent(1, 0x0F0F0F0F);
  std::vector<uint32_t> arrListed(24), arrShuffled;
  for (uint32_t i = 0; i < 24; ++i) arrListed[i] = 5000 + 11 * i;
  const uint32_t nExpected = FirstDraw(arrListed, 0x0F0F0F0F, &arrShuffled);
  m.a.game.OnNewGame(body);
  EXPECT_EQ(RandomMT::Instance()->Next(), nExpected);
  // Unlike a next game, a new opponent brings a new list, and its shuffled form is what stays.
  EXPECT_EQ(m.a.game.GetSeeds(), arrShuffled);
  EXPECT_EQ(m.a.game.GetPlayerInfo(1).m_strName, "Carla");
  EXPECT_EQ(m.a.game.GetFirstShooter(), 1);
  EXPECT_EQ(m.a.game.GetActiveSide(), 1);
  EXPECT_FALSE(m.a.game.IsGameOver());
  EXPECT_EQ(m.a.ui.arrPopups, std::vector<int>{PANE_TEXT});
  // A refused command returns before it touches anything, so neither the pane updates nor the seed
  // may change.
  const size_t nPanes = m.a.ui.arrPanes.size();
  m.a.game.OnNewGame(NewOpponent(2, 1));  // a first mover is a side, 0 or 1
  EXPECT_EQ(m.a.ui.arrPanes.size(), nPanes);
  EXPECT_EQ(m.a.game.GetSeed(), 0x0F0F0F0Fu);
}

TEST(GameMatch, TournamentEndShowsTheLobbysTextOrTheDefault) {
  Match m;
  m.a.game.OnTournamentFinished("Cup");
  EXPECT_EQ(m.a.game.GetTournamentText(), "Cup");
  // An empty text selects the built-in one, and the message window opens in both cases.
  m.a.game.OnTournamentFinished("");
  EXPECT_EQ(m.a.game.GetTournamentText(), "Tournament finished.");
  EXPECT_EQ(m.a.ui.arrOpened.back(), WND_MESSAGE);
}

}  // namespace
