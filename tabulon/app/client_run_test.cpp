/*
 * Checks which entry-point steps RunClient takes, in what order, and which exit code it returns.
 * RecordingSteps stands in for the client: actions add their name to a list, while queries answer
 * from fields that a test sets before the run. Several tests compare the whole list with pieces
 * joined from the shared start-up and shutdown sequences, so an extra, missing or moved step
 * fails. The exit code lives in the ApplicationError singleton, which the fixture resets around
 * each test.
 */
#include "tabulon/app/client_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/application_error.h"
#include "engine/netplay/netplay_ids.h"

namespace {

// Records each step by name; the answers of the queries are set by the test.
class RecordingSteps : public ClientSteps {
 public:
  // Holds actions only. RunGuarded and queries such as IsNetMode or IsGameOver leave no entry, so
  // asking them more often does not break an expected list.
  std::vector<std::string> m_vecSteps;
  bool m_bSetupOk = true;
  uint32_t m_nMode = MODE_NETWORK;
  bool m_bRenderOk = true;
  bool m_bGameKnown = true;
  bool m_bViewKnown = true;
  bool m_bFlyIn = true;
  bool m_bGameOver = false;
  int32_t m_nLinkState = LINK_UP;
  std::string m_strThrowAt;  // a step that raises "a structured exception"

  // Catches int alone, the type Step throws, so any other exception reaches the test framework
  // instead of passing for a structured one.
  bool RunGuarded(const std::function<void()>& fn) override {
    try {
      fn();
      return true;
    } catch (int) {
      return false;
    }
  }
  void InitAdvertiser() override { Step("InitAdvertiser"); }
  void PinToOneCpu() override { Step("PinToOneCpu"); }
  bool ReadSetup(SetupRecord& record) override {
    Step("ReadSetup");
    // EndGame takes the watching mode from the record but asks IsNetMode() for the rest; filling
    // the record from m_nMode keeps the two in agreement.
    record.nMode = m_nMode;
    // RunClient sets no code of its own when the read fails and returns the stored one, so the
    // code has to come from this step.
    if (!m_bSetupOk) ApplicationError::Instance()->SetCode(ERR_NO_LOBBY_WINDOW);
    return m_bSetupOk;
  }
  void ChooseResourceLibrary(const SetupRecord&) override { Step("ChooseResourceLibrary"); }
  void GetStartOptions(SetupRecord&) override { Step("GetStartOptions"); }
  bool CreateGame(const SetupRecord&) override {
    Step("CreateGame");
    return m_bGameKnown;
  }
  bool PrepareView() override {
    Step("PrepareView");
    return m_bViewKnown;
  }
  void SetCameraLimits() override { Step("SetCameraLimits"); }
  void BuildScene(uint8_t) override { Step("BuildScene"); }
  void LoadSounds() override { Step("LoadSounds"); }
  void BuildInterface(const SetupRecord&) override { Step("BuildInterface"); }
  void SetupFlyIn() override { Step("SetupFlyIn"); }
  void LoadWordFilter() override { Step("LoadWordFilter"); }
  bool CreateRenderSystem(const SetupRecord&) override {
    Step("CreateRenderSystem");
    // This step stores its own code too, whereas for CreateGame and PrepareView it is RunClient
    // that sets one.
    if (!m_bRenderOk) ApplicationError::Instance()->SetCode(ERR_CREATE_RENDER_WINDOW);
    return m_bRenderOk;
  }
  void StartRendering() override { Step("StartRendering"); }
  bool IsFlyInForLocalSide() override { return m_bFlyIn; }
  void StartFlyIn() override { Step("StartFlyIn"); }
  void StartPlay() override { Step("StartPlay"); }
  void RunMessageLoop() override { Step("RunMessageLoop"); }
  // Watching counts as network mode here, so it is EndGame's separate watching test that keeps a
  // watcher from resigning.
  bool IsNetMode() override { return m_nMode != MODE_OFFLINE; }
  int32_t GetLinkState() override { return m_nLinkState; }
  bool IsGameOver() override { return m_bGameOver; }
  void Resign() override {
    Step("Resign");
    // EndGame asks IsGameOver again after the resignation; with the flag set, the resigned network
    // game is also counted.
    m_bGameOver = true;
  }
  void CountGame() override { Step("CountGame"); }
  void SendAdStats() override { Step("SendAdStats"); }
  void RequestAdReload() override { Step("RequestAdReload"); }
  void SendExitCode() override { Step("SendExitCode"); }
  void DestroyReceiverWindow() override { Step("DestroyReceiverWindow"); }
  void FreeInterface() override { Step("FreeInterface"); }
  void StopSound() override { Step("StopSound"); }

 private:
  void Step(const std::string& strName) {
    m_vecSteps.push_back(strName);
    // The name is recorded before the throw, so the failing step itself appears in the list.
    if (strName == m_strThrowAt) throw 1;
  }
};

// Stops at SetupFlyIn because the steps after it depend on the mode, the render system and the
// fly-in.
const std::vector<std::string> STARTUP = {
    "InitAdvertiser",  "PinToOneCpu", "ReadSetup",      "ChooseResourceLibrary",
    "GetStartOptions", "CreateGame",  "PrepareView",    "SetCameraLimits",
    "BuildScene",      "LoadSounds",  "BuildInterface", "SetupFlyIn"};
// The steps of ShutDown, which run after any start-up that got past reading the setup, whether it
// succeeded or not.
const std::vector<std::string> REPORT = {"SendAdStats",           "RequestAdReload", "SendExitCode",
                                         "DestroyReceiverWindow", "FreeInterface",   "StopSound"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> listParts) {
  std::vector<std::string> vecAll;
  for (const auto& vecPart : listParts) vecAll.insert(vecAll.end(), vecPart.begin(), vecPart.end());
  return vecAll;
}

class ClientRun : public ::testing::Test {
 protected:
  // The code is shared by the whole process and RunClient does not clear it, so one left by an
  // earlier test would come back as this test's exit code.
  void SetUp() override { ApplicationError::Instance()->SetCode(ERR_NONE); }
  void TearDown() override { ApplicationError::Instance()->SetCode(ERR_NONE); }
};

}  // namespace

TEST_F(ClientRun, NetworkSessionRunsEveryStepInOrder) {
  RecordingSteps steps;
  // The recorded loop returns at once and cannot end the game, so the flag is set up front;
  // EndGame then skips Resign and counts the game.
  steps.m_bGameOver = true;  // the loop ended with the game over
  EXPECT_EQ(RunClient(steps), 0u);
  EXPECT_EQ(steps.m_vecSteps, Join({STARTUP,
                                    {"LoadWordFilter", "CreateRenderSystem", "StartRendering",
                                     "StartFlyIn", "RunMessageLoop", "CountGame"},
                                    REPORT}));
}

// The list ends at ReadSetup: unlike the other failures tested here, this one skips the shutdown
// steps as well.
TEST_F(ClientRun, FailedSetupReadEndsAtOnceWithoutAWord) {
  RecordingSteps steps;
  steps.m_bSetupOk = false;
  EXPECT_EQ(RunClient(steps), ERR_NO_LOBBY_WINDOW);
  EXPECT_EQ(steps.m_vecSteps,
            (std::vector<std::string>{"InitAdvertiser", "PinToOneCpu", "ReadSetup"}));
}

// A false CreateGame short-circuits the condition in StartAndRun, so PrepareView is missing from
// the list. Both modes give the same list because EndGame is skipped.
TEST_F(ClientRun, UnknownGameEndsStartUpWithItsCodeAndOnlyReports) {
  for (uint32_t nMode : {MODE_OFFLINE, MODE_NETWORK}) {
    RecordingSteps steps;
    steps.m_nMode = nMode;
    steps.m_bGameKnown = false;
    EXPECT_EQ(RunClient(steps), ERR_UNKNOWN_GAME_KIND);
    // No window, no resignation of a game that never was, no game counted.
    EXPECT_EQ(steps.m_vecSteps, Join({{"InitAdvertiser", "PinToOneCpu", "ReadSetup",
                                       "ChooseResourceLibrary", "GetStartOptions", "CreateGame"},
                                      REPORT}));
  }
}

// A game kind the view has no board for is refused like an unknown one, before any of its
// scene is built.
TEST_F(ClientRun, GameWithoutBoardGeometryIsRefusedWithTheUnknownGameCode) {
  RecordingSteps steps;
  steps.m_nMode = MODE_NETWORK;
  steps.m_bViewKnown = false;
  EXPECT_EQ(RunClient(steps), ERR_UNKNOWN_GAME_KIND);
  EXPECT_EQ(steps.m_vecSteps,
            Join({{"InitAdvertiser", "PinToOneCpu", "ReadSetup", "ChooseResourceLibrary",
                   "GetStartOptions", "CreateGame", "PrepareView"},
                  REPORT}));
}

// The game already exists at this point, so the run goes through EndGame: a network game that is
// not over, with its link up, is resigned and then counted.
TEST_F(ClientRun, FailedRenderSystemSkipsTheLoopAndReportsTheCode) {
  RecordingSteps steps;
  steps.m_bRenderOk = false;
  EXPECT_EQ(RunClient(steps), ERR_CREATE_RENDER_WINDOW);
  EXPECT_EQ(
      steps.m_vecSteps,
      Join({STARTUP, {"LoadWordFilter", "CreateRenderSystem", "Resign", "CountGame"}, REPORT}));
}

// LoadWordFilter is absent because it belongs to network mode. The offline game is counted
// although it is not over, and there is no resignation.
TEST_F(ClientRun, OfflineSessionStartsPlayAtOnceWhenTheFlyInIsNotForThisSide) {
  RecordingSteps steps;
  steps.m_nMode = MODE_OFFLINE;
  steps.m_bFlyIn = false;
  RunClient(steps);
  EXPECT_EQ(
      steps.m_vecSteps,
      Join({STARTUP,
            {"CreateRenderSystem", "StartRendering", "StartPlay", "RunMessageLoop", "CountGame"},
            REPORT}));
}

// A resignation needs a network game that is not over, not watched, and a link the lobby has not
// ended; a failed send does not prevent it. When the lobby ended the link, the game stays
// unfinished, so it is neither resigned nor counted.
TEST_F(ClientRun, ResignationAndGameCountFollowModeGameAndLink) {
  struct Case {
    uint32_t nMode;
    bool bGameOver;
    int32_t nLinkState;
    bool bResigns;
    bool bCounts;
  } arrCases[] = {
      {MODE_NETWORK, false, LINK_UP, true, true},
      {MODE_NETWORK, false, LINK_SEND_FAILED, true, true},
      {MODE_NETWORK, false, LINK_ENDED_BY_LOBBY, false, false},
      {MODE_NETWORK, true, LINK_UP, false, true},
      {MODE_WATCHING, false, LINK_UP, false, false},
      {MODE_WATCHING, true, LINK_UP, false, false},
      {MODE_OFFLINE, false, LINK_NONE, false, true},
  };
  for (const Case& c : arrCases) {
    RecordingSteps steps;
    steps.m_nMode = c.nMode;
    steps.m_bGameOver = c.bGameOver;
    steps.m_nLinkState = c.nLinkState;
    RunClient(steps);
    // Looks for presence alone, since this table is about whether the two steps happen, not where
    // they stand.
    auto has = [&](const char* psz) {
      return std::find(steps.m_vecSteps.begin(), steps.m_vecSteps.end(), psz) !=
             steps.m_vecSteps.end();
    };
    EXPECT_EQ(has("Resign"), c.bResigns) << c.nMode << c.bGameOver << c.nLinkState;
    EXPECT_EQ(has("CountGame"), c.bCounts) << c.nMode << c.bGameOver << c.nLinkState;
  }
}

// The throw leaves nResult at its initial STARTUP_RAN, so RunClient still goes through EndGame and
// the full shutdown. StopSound as the last entry shows that the report ran to its end, and the
// missing RunMessageLoop shows that start-up was cut short.
TEST_F(ClientRun, ExceptionDuringStartUpStoresItsCodeAndRunsTheShutdown) {
  RecordingSteps steps;
  steps.m_strThrowAt = "BuildScene";
  EXPECT_EQ(RunClient(steps), ERR_SEH_STARTUP);
  EXPECT_EQ(steps.m_vecSteps.back(), "StopSound");
  EXPECT_EQ(std::count(steps.m_vecSteps.begin(), steps.m_vecSteps.end(), "SendExitCode"), 1);
  EXPECT_EQ(std::count(steps.m_vecSteps.begin(), steps.m_vecSteps.end(), "RunMessageLoop"), 0);
}
