// Offers of a double and of a draw between two seats (and a watcher) wired back to back
// through a lobby that seat-codes the states as the real one does: an offer sent as 16
// arrives at the opponent as 17; 255 and -1 pass unchanged.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "engine/timers/expiry_relay.h"
#include "engine/timers/fake_timer_queue.h"
#include "tabulon/clock/session_clock.h"
#include "tabulon/match/offer_desk.h"

namespace {

class FakeLobby;

// A seat of the table reduced to its clock and offers.
struct Seat final : ClockHost, OfferHost {
  FakeLobby* pLobby = nullptr;
  uint32_t nFirstShooter = 0;
  bool arrLocal[2] = {true, false};
  int nActiveSide = 0;
  int32_t arrTimeLeft[2] = {60, 60};
  bool bGameOver = false;
  int32_t nEndReason = -2, nEndWinner = -2;
  bool bDoubleSentShown = false, bDrawSentShown = false;
  int nDoubleOffered = 0, nDrawOffered = 0, nModalsHidden = 0, nStakeRefreshes = 0;

  FakeTimerQueue queue;
  FakeTickClock ticks;
  ExpiryRelay relay;
  SessionClock clock{*this, queue, ticks, relay};
  int32_t nDoubleWord = OFFER_NONE, nDrawWord = OFFER_NONE;
  OfferDesk desk{*this, clock, nDoubleWord, nDrawWord};

  int GetActiveSide() const override { return nActiveSide; }
  bool IsSideLocal(int nSide) const override { return arrLocal[nSide != 0]; }
  int32_t& TimeLeft(int nSide) override { return arrTimeLeft[nSide != 0]; }
  bool IsClockSet() const override { return true; }
  bool HasGameStarted() const override { return true; }
  bool IsGameOver() const override { return bGameOver; }
  bool IsDoubleOfferPending() const override {
    return desk.GetDoubleState() == OFFER_SENT || desk.GetDoubleState() == OFFER_RECEIVED;
  }
  void RefreshTimerPane() override {}
  void ShowRestoreWindow(bool) override {}
  void OnLeadTimeOut() override { EndGame(GAME_OVER_TIMEOUT, 1 - nActiveSide); }
  void OnDoubleAnswerLapsed() override { desk.OnDoubleAnswerLapsed(); }
  void OnDrawAnswerLapsed() override { desk.OnDrawAnswerLapsed(); }

  bool IsSpectator() const override { return !arrLocal[0] && !arrLocal[1]; }
  // IsGameOver serves both hosts.
  bool SendDoubleState(int32_t nState) override;
  bool SendDrawState(int32_t nState) override;
  void ShowDoubleSent(bool bShow) override { bDoubleSentShown = bShow; }
  void OpenDoubleOffered() override { ++nDoubleOffered; }
  void ShowDrawSent(bool bShow) override { bDrawSentShown = bShow; }
  void OpenDrawOffered() override { ++nDrawOffered; }
  void HideModalWindows() override { ++nModalsHidden; }
  void RefreshStakePanes() override { ++nStakeRefreshes; }
  void EndGame(int32_t nReason, int32_t nWinner) override {
    clock.StopAll();
    desk.WithdrawOwnOffers();
    bGameOver = true;
    nEndReason = nReason;
    nEndWinner = nWinner;
  }
};

// Passes each state to every other seat, seat-coded with the sender's and the receiver's
// first-mover values.
class FakeLobby {
 public:
  std::vector<Seat*> arrSeats;
  bool bRefuse = false;

  bool Post(Seat* pFrom, bool bDouble, int32_t nState) {
    if (bRefuse) return false;
    const uint32_t nWire = Encode(nState, pFrom->nFirstShooter);
    for (Seat* pTo : arrSeats)
      if (pTo != pFrom) m_queue.push_back({pTo, bDouble, nWire});
    return true;
  }
  void Deliver() {
    while (!m_queue.empty()) {
      const Message msg = m_queue.front();
      m_queue.pop_front();
      const int32_t nState = Decode(msg.nWire, msg.pTo->nFirstShooter);
      if (msg.bDouble)
        msg.pTo->desk.OnDoubleState(nState);
      else
        msg.pTo->desk.OnDrawState(nState);
    }
  }

 private:
  struct Message {
    Seat* pTo;
    bool bDouble;
    uint32_t nWire;
  };
  static uint32_t Encode(int32_t v, uint32_t nFirst) {
    if (v == -1 || v == 255) return static_cast<uint32_t>(v);
    return static_cast<uint32_t>(v) | (nFirst << 31);
  }
  static int32_t Decode(uint32_t v, uint32_t nFirst) {
    if (v == 0xFFFFFFFFu || v == 255) return static_cast<int32_t>(v);
    uint32_t w = v & 0x7FFFFFFFu;
    if ((v >> 31) != nFirst) w ^= 1;
    return static_cast<int32_t>(w);
  }
  std::deque<Message> m_queue;
};

bool Seat::SendDoubleState(int32_t nState) { return pLobby->Post(this, true, nState); }
bool Seat::SendDrawState(int32_t nState) { return pLobby->Post(this, false, nState); }

// A is to move and moves first; B is A's opponent; W watches A (its side 0) against B.
struct Table {
  FakeLobby lobby;
  Seat a, b, w;

  explicit Table(int32_t nDoubling) {
    b.nFirstShooter = 1;
    b.nActiveSide = 1;
    w.arrLocal[0] = false;
    for (Seat* pSeat : {&a, &b, &w}) {
      pSeat->pLobby = &lobby;
      lobby.arrSeats.push_back(pSeat);
      pSeat->desk.SetDoubleState(nDoubling);
      pSeat->desk.SetDrawState(pSeat == &a ? OFFER_ALLOWED : OFFER_NONE);
      pSeat->clock.StartLeadTimer();
    }
  }

  Seat& Pick(char c) { return c == 'a' ? a : c == 'b' ? b : w; }

  // Steps: a.double a.draw (offers), b.accept b.take b.decline (answers: accept the
  // double, accept or refuse the draw), b.lapse (the newest answer timer fires), frame,
  // deliver. Each offer or answer appends its result: + (1), - (-1), 0.
  std::string Run(const std::string& strSteps) {
    std::istringstream in(strSteps);
    std::string strStep, strResults;
    auto note = [&](int n) { strResults += n > 0 ? '+' : n < 0 ? '-' : '0'; };
    while (in >> strStep) {
      const bool bSeat = strStep.size() > 2 && strStep[1] == '.';
      const std::string strWhat = bSeat ? strStep.substr(2) : strStep;
      Seat& seat = Pick(strStep[0]);
      if (strWhat == "double")
        note(seat.desk.OfferDouble());
      else if (strWhat == "draw")
        note(seat.desk.OfferDraw());
      else if (strWhat == "accept")
        note(seat.desk.AnswerDouble());
      else if (strWhat == "take")
        note(seat.desk.AnswerDraw(true));
      else if (strWhat == "decline")
        note(seat.desk.AnswerDraw(false));
      else if (strWhat == "lapse")
        seat.queue.Fire(seat.queue.CreatedCount() - 1);
      else if (strWhat == "frame")
        for (Seat* p : {&a, &b, &w}) p->relay.CarryOut();
      else if (strWhat == "deliver")
        lobby.Deliver();
      else
        ADD_FAILURE() << "unknown step " << strStep;
    }
    return strResults;
  }
};

struct OfferCase {
  const char* szName;
  int32_t nDoubling;  // doubling word of all three at the start
  const char* szSteps;
  const char* szResults;
  int32_t nDoubleA, nDoubleB, nDoubleW;
  int32_t nDrawA, nDrawB, nDrawW;
  bool bPausedA, bPausedB;
  int32_t nEndB;  // B's end reason, -2 when B's game goes on
};

const OfferCase kOfferCases[] = {
    {"DoubleOffered", 1, "a.double deliver", "+", 16, 17, 16, 1, 0, 0, true, true, -2},
    {"DoubleAccepted", 1, "a.double deliver b.accept deliver", "++", -1, -1, -1, 1, 0, 0, false,
     false, -2},
    {"DoubleLapsedResigns", 1, "a.double deliver b.lapse frame b.accept", "+0", 16, 17, 16, 1, 0, 0,
     true, false, GAME_OVER_RESIGNED},
    {"DoubleAnsweredBeforeTheLapse", 1, "a.double deliver b.accept b.lapse frame deliver", "++", -1,
     -1, -1, 1, 0, 0, false, false, -2},
    {"DoubleWithoutDoublingIgnored", 0, "a.double b.double deliver", "--", 0, 0, 0, 1, 0, 0, false,
     false, -2},
    {"DoubleNotOnTheOpponentsTurn", 1, "b.double deliver", "-", 1, 1, 1, 1, 0, 0, false, false, -2},
    {"DrawOffered", 0, "a.draw deliver", "+", 0, 0, 0, 16, 17, 16, true, true, -2},
    {"DrawAcceptedEndsAsADraw", 0, "a.draw deliver b.take deliver", "++", 0, 0, 0, -1, -1, -1,
     false, false, GAME_OVER_FINISHED},
    {"DrawRefused", 0, "a.draw deliver b.decline deliver", "++", 0, 0, 0, 255, 255, 255, false,
     false, -2},
    {"DrawLapsedIsRefused", 0, "a.draw deliver b.lapse frame deliver b.take", "+-", 0, 0, 0, 255,
     255, 255, false, false, -2},
    {"DrawAnswerOnlyOnce", 0, "a.draw deliver b.decline b.take", "++-", 0, 0, 0, 16, 255, 16, true,
     false, -2},
    {"DrawOfferRefusedByTheLobby", 0, "a.draw", "-", 0, 0, 0, 1, 0, 0, false, false, -2},
};

class OfferExchange : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferExchange, BothSeatsAndTheWatcherAgree) {
  const OfferCase& c = GetParam();
  Table table(c.nDoubling);
  if (std::string(c.szName) == "DrawOfferRefusedByTheLobby") table.lobby.bRefuse = true;
  EXPECT_EQ(table.Run(c.szSteps), c.szResults);
  EXPECT_EQ(table.a.desk.GetDoubleState(), c.nDoubleA);
  EXPECT_EQ(table.b.desk.GetDoubleState(), c.nDoubleB);
  EXPECT_EQ(table.w.desk.GetDoubleState(), c.nDoubleW);
  EXPECT_EQ(table.a.desk.GetDrawState(), c.nDrawA);
  EXPECT_EQ(table.b.desk.GetDrawState(), c.nDrawB);
  EXPECT_EQ(table.w.desk.GetDrawState(), c.nDrawW);
  EXPECT_EQ(table.a.clock.IsPaused(), c.bPausedA);
  EXPECT_EQ(table.b.clock.IsPaused(), c.bPausedB);
  EXPECT_EQ(table.b.nEndReason, c.nEndB);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferExchange, ::testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(OfferExchange, DoubleLapseMakesTheOpponentWinner) {
  Table table(1);
  table.Run("a.double deliver b.lapse frame");
  EXPECT_EQ(table.b.nEndWinner, 1);  // B's side 1 is A
  EXPECT_EQ(table.b.nDoubleOffered, 1);
}

TEST(OfferExchange, DrawLapseClosesTheOfferWindow) {
  Table table(0);
  table.Run("a.draw deliver b.lapse frame deliver");
  EXPECT_EQ(table.b.nModalsHidden, 1);
  EXPECT_FALSE(table.a.bDrawSentShown);
  EXPECT_EQ(table.b.clock.GetDrawState(), TIMER_IDLE);
}

TEST(OfferExchange, WatcherHoldsTheClockWhileAnOfferWaits) {
  const struct {
    bool bDouble;
    const char* szSteps;
    TimerState nLead;
    bool bShown;
  } kCases[] = {
      {true, "a.double deliver", TIMER_IDLE, true},
      {true, "a.double deliver b.accept deliver", TIMER_STARTED, false},
      {false, "a.draw deliver", TIMER_IDLE, true},
      {false, "a.draw deliver b.decline deliver", TIMER_STARTED, false},
      {false, "a.draw deliver b.take deliver", TIMER_IDLE, false},
  };
  for (const auto& c : kCases) {
    Table table(1);
    table.Run(c.szSteps);
    EXPECT_EQ(table.w.clock.GetLeadState(), c.nLead) << c.szSteps;
    EXPECT_EQ(c.bDouble ? table.w.bDoubleSentShown : table.w.bDrawSentShown, c.bShown) << c.szSteps;
  }
}

TEST(OfferExchange, WatcherCannotOffer) {
  Table table(1);
  table.w.desk.SetDrawState(OFFER_ALLOWED);
  EXPECT_EQ(table.Run("w.double w.draw"), "--");
}

TEST(OfferExchange, GameOverWithdrawsOwnOffers) {
  Table table(1);
  table.Run("a.double");
  table.a.EndGame(GAME_OVER_RESIGNED, 0);
  EXPECT_EQ(table.a.desk.GetDoubleState(), OFFER_NONE);
  EXPECT_FALSE(table.a.bDoubleSentShown);
}

}  // namespace
