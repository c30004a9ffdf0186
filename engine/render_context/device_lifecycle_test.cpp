/*
 * Runs DeviceLifecycle against scripted fakes and checks the order of what it asks for. Fixture
 * ties together an adapter that accepts everything, one fake that serves as both device port and
 * render client, and a recording error sink. A test queues result codes, calls the lifecycle and
 * compares the logged words; Take empties the log, so an expectation covers just the calls since
 * the previous Take. State that is not logged, such as window visibility and the timer pause, is
 * read from the fake's fields instead.
 */
#include "engine/render_context/device_lifecycle.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/render_base/recording_error_sink.h"

using namespace device;

namespace {

// Accepts every request with one desktop mode.
class EasyAdapter : public AdapterPort {
 public:
  uint32_t GetAdapterCount() override { return 1; }
  bool GetDeviceCaps(uint32_t, uint32_t, Caps& caps) override {
    caps.bHardwareTnL = true;
    caps.nPresentationIntervals = 1 | PRESENT_INTERVAL_IMMEDIATE;
    return true;
  }
  bool CheckDeviceType(uint32_t, uint32_t, uint32_t, uint32_t, bool) override { return true; }
  bool CheckDepthStencil(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { return true; }
  bool CheckMultiSample(uint32_t, uint32_t, uint32_t, bool, uint32_t, uint32_t& n) override {
    n = 2;
    return true;
  }
  bool GetDisplayMode(uint32_t, DisplayMode& mode) override {
    // The full-screen switch takes its size from here: the toggle test expects a back buffer 1280
    // wide although no size was requested.
    mode = {1280, 1024, 60, m_nDesktopFormat};
    return true;
  }
  std::vector<DisplayMode> GetModes(uint32_t, uint32_t) override { return {}; }
  bool GetClientSize(uintptr_t, uint32_t& w, uint32_t& h) override {
    // Differs from the 1280 x 1024 desktop mode, so a size taken from the window can be told from
    // one taken from the desktop.
    w = 1024, h = 768;
    return true;
  }
  // Separate from the field of the same name in FakeDevice. The desktop-format test changes only
  // that one, so this adapter goes on reporting X8R8G8B8.
  uint32_t m_nDesktopFormat = FMT_X8R8G8B8;
};

// Direct3D, the window and the render system as one scripted fake. Queued results are
// used first; an empty queue answers success. Every call is logged by a short word.
class FakeDevice : public DevicePort, public DeviceClient {
 public:
  bool HasDirect3D() override { return m_bDirect3D; }
  bool HasDevice() override { return m_bDevice; }
  uint32_t CreateDevice(const DeviceSettings& s) override {
    // The suffixes make the fall-back steps readable: a plain "create" has neither antialiasing
    // nor software vertex processing.
    Log("create" + std::string(s.bAntialias ? "+aa" : "") +
        (s.nBehaviorFlags & CREATE_SOFTWARE_VERTEXPROCESSING ? "+sw" : ""));
    uint32_t hr = Next(m_arrCreate);
    // A failed creation also clears the flag, so HasDevice follows the latest try.
    m_bDevice = Succeeded(hr);
    return hr;
  }
  uint32_t ResetDevice(const DeviceSettings&) override {
    Log("reset");
    return Next(m_arrReset);
  }
  uint32_t TestCooperativeLevel() override {
    Log("test");
    return Next(m_arrTest);
  }
  uint32_t Present() override {
    Log("present");
    return Next(m_arrPresent);
  }
  void ReleaseDevice() override {
    // Logged even when no device exists, because the lifecycle also releases after creations that
    // all failed.
    Log("release");
    m_bDevice = false;
  }
  void ReleaseDirect3D() override {
    Log("release3d");
    m_bDirect3D = false;
  }
  // Left out of the log, so the expected strings say nothing about when the device figures are
  // refreshed or cleared.
  void RefreshDeviceInfo() override {}
  void ClearDeviceInfo() override {}
  uint32_t GetAdapterFormat(uint32_t) override { return m_nDesktopFormat; }
  void Sleep(uint32_t nMs) override { Log("sleep" + std::to_string(nMs)); }
  // Sets a flag without logging; a test that cares about the timer has to check m_bTimerPaused
  // itself.
  void PauseTimer(bool bPaused) override { m_bTimerPaused = bPaused; }
  bool IsWindowVisible() override { return m_bVisible; }
  void ShowWindow(bool bShow) override { m_bVisible = bShow; }
  void SetWindowStyle(bool bWindowed) override { Log(bWindowed ? "style-window" : "style-popup"); }
  void ShowSplash() override { Log("splash"); }
  void CloseWindow() override { Log("close"); }
  void WriteAntialiasSetting(bool bOn) override { Log(bOn ? "aa-on" : "aa-off"); }

  bool LoadResources() override {
    Log("load");
    return NextBool(m_arrLoad);
  }
  bool OnDeviceReady() override {
    Log("ready");
    return NextBool(m_arrReady);
  }
  bool ResetResourcesOnLost() override {
    Log("onlost");
    return true;
  }
  bool ReleaseAllResources() override {
    Log("releaseall");
    return true;
  }
  void UpdateFrame(bool bActive) override { Log(bActive ? "update" : "update-inactive"); }
  void Render() override { Log("render"); }

  // Puts a space between words but none in front, so the expected strings can be compared exactly.
  void Log(const std::string& str) { m_strLog += (m_strLog.empty() ? "" : " ") + str; }
  std::string Take() { return std::exchange(m_strLog, ""); }
  static uint32_t Next(std::deque<uint32_t>& q) {
    if (q.empty()) return RESULT_OK;
    uint32_t hr = q.front();
    q.pop_front();
    return hr;
  }
  static bool NextBool(std::deque<bool>& q) {
    if (q.empty()) return true;
    bool b = q.front();
    q.pop_front();
    return b;
  }

  bool m_bDirect3D = true, m_bDevice = false, m_bVisible = false, m_bTimerPaused = false;
  uint32_t m_nDesktopFormat = FMT_X8R8G8B8;
  std::deque<uint32_t> m_arrCreate, m_arrReset, m_arrTest, m_arrPresent;
  std::deque<bool> m_arrLoad, m_arrReady;
  std::string m_strLog;
};

// The order of the members matters: display is built from adapter and errors, and life keeps
// references to fake, display and errors. The fake is passed twice, once as the port and once as
// the client.
struct Fixture {
  EasyAdapter adapter;
  FakeDevice fake;
  RecordingErrorSink errors;
  DisplaySettings display{&adapter, errors};
  DeviceLifecycle life{fake, fake, display, errors};

  bool Start(bool bAntialias = false) {
    uint8_t arrOptions[NUM_OPTIONS] = {};
    arrOptions[OPT_3D_ANTIALIAS] = bAntialias;
    // The handle is an arbitrary non-zero number; the fakes ignore it, so no real window is
    // needed.
    return life.CreateFromRequest(BuildDeviceRequest(true, 0x1234, arrOptions, 0));
  }
};

TEST(DeviceLifecycle, CreationLoadsResourcesAndLeavesNothingPaused) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.fake.Take(), "create splash load ready");
  EXPECT_TRUE(f.life.IsReady());
  // The fake window starts hidden, so this proves that creation showed it.
  EXPECT_TRUE(f.fake.m_bVisible);
  EXPECT_EQ(f.life.GetRenderPause(), 0);
  EXPECT_EQ(f.life.GetTimerPause(), 0);
  EXPECT_FALSE(f.fake.m_bTimerPaused);
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "update render present");
}

TEST(DeviceLifecycle, CreationFallsBackWithoutAntialiasThenToDefaults) {
  Fixture f;
  f.errors.SetCode(0x1234ABCD);
  // One failure for each step: with antialiasing, without it after the setting was written off,
  // and the defaults with software vertex processing. A fourth creation would find the queue empty
  // and succeed, so the log also proves that there is none.
  f.fake.m_arrCreate = {RESULT_FAIL, RESULT_FAIL, RESULT_FAIL};
  EXPECT_FALSE(f.Start(true));
  EXPECT_EQ(f.fake.Take(), "create+aa aa-off create create+sw release");
  // The code set before the start is expected to survive in narrowed form, not to be replaced by a
  // new one.
  EXPECT_EQ(f.errors.m_nCode, NarrowErrorCode(0x1234ABCDu, ERR_MASK_DEVICE_RETRY));
  EXPECT_NE(f.errors.m_nCode, 0u);
  EXPECT_EQ(f.life.GetRenderPause(), 0);

  Fixture g;
  // With a single failure the second try succeeds, and the settings that are kept must show
  // antialiasing off.
  g.fake.m_arrCreate = {RESULT_FAIL};
  EXPECT_TRUE(g.Start(true));
  EXPECT_EQ(g.fake.Take(), "create+aa aa-off create splash load ready");
  EXPECT_FALSE(g.life.GetSettings()->bAntialias);
}

TEST(DeviceLifecycle, ResourcesThatFailToLoadFailTheCreation) {
  Fixture f;
  f.fake.m_arrLoad = {false};
  EXPECT_FALSE(f.Start());
  // The device itself was created, so it has to be released again; "ready" must not appear after a
  // failed load.
  EXPECT_EQ(f.fake.Take(), "create splash load release");
}

TEST(DeviceLifecycle, LostDeviceWaitsThenResets) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.fake.Take();
  f.fake.m_arrPresent = {RESULT_DEVICELOST};
  // The loss shows up only in the result of Present, after update and render have run, so this
  // round still counts as a frame.
  EXPECT_TRUE(f.life.Frame());
  EXPECT_TRUE(f.life.IsDeviceLost());
  // The first round finds the device still lost: it waits a further 50 ms and gives up. The second
  // may reset: the resources are dropped before the reset, since a Direct3D 9 reset fails while
  // default-pool resources exist, and the same round then draws.
  f.fake.m_arrTest = {RESULT_DEVICELOST, RESULT_DEVICENOTRESET};
  f.fake.Take();
  EXPECT_FALSE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100 test sleep50");
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100 test onlost reset ready update render present");
  EXPECT_FALSE(f.life.IsDeviceLost());
}

TEST(DeviceLifecycle, FailedResetRecreatesTheDevice) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  // The test queue is empty, so the cooperative-level test answers success; the lost flag alone is
  // enough to lead to a reset.
  f.life.MarkLost();
  f.fake.Take();
  f.fake.m_arrReset = {RESULT_FAIL};
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(),
            "sleep100 test onlost reset releaseall release create splash load ready "
            "update render present");
  EXPECT_TRUE(f.life.IsReady());
  EXPECT_EQ(f.life.GetRenderPause(), 0);
}

TEST(DeviceLifecycle, ResetThatStaysLostKeepsWaiting) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.life.MarkLost();
  f.fake.Take();
  // A reset answered with "lost" is not treated like other failures: nothing is released or
  // re-created, and the flag stays set for the next round.
  f.fake.m_arrReset = {RESULT_DEVICELOST};
  EXPECT_FALSE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100 test onlost reset sleep50");
  EXPECT_TRUE(f.life.IsDeviceLost());
}

TEST(DeviceLifecycle, RecreationThatFailsEverywhereShutsDown) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.life.MarkLost();
  f.fake.Take();
  f.fake.m_arrReset = {RESULT_FAIL};
  // Twelve failures outlast the fall-back tries; with too few, a later creation would meet an
  // empty queue and succeed.
  f.fake.m_arrCreate = std::deque<uint32_t>(12, RESULT_FAIL);
  EXPECT_FALSE(f.life.Frame());
  std::string strLog = f.fake.Take();
  EXPECT_NE(strLog.find("close"), std::string::npos) << strLog;
  // "release3d" has nine characters, so this checks that the Direct3D object is the very last
  // thing to go.
  EXPECT_EQ(strLog.substr(strLog.size() - 9), "release3d") << strLog;
  EXPECT_FALSE(f.fake.HasDirect3D());
}

TEST(DeviceLifecycle, ChangedDesktopFormatRecreatesInTheNewFormat) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.life.MarkLost();
  // Only the format seen through the port changes. The lifecycle takes it over by a reset in
  // place, with no release or creation in the log, and this round ends without drawing.
  f.fake.m_nDesktopFormat = FMT_R5G6B5;
  f.fake.Take();
  EXPECT_FALSE(f.life.Frame());
  EXPECT_EQ(f.life.GetSettings()->nAdapterFormat, FMT_R5G6B5);
  EXPECT_EQ(f.life.GetSettings()->pp.nBackBufferFormat, FMT_R5G6B5);
  EXPECT_EQ(f.fake.Take(), "sleep100 test onlost reset ready");
  EXPECT_FALSE(f.life.IsDeviceLost());
}

TEST(DeviceLifecycle, ToggleSwitchesStyleAndResetsAndFlipsBackOnFailure) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.fake.Take();
  EXPECT_TRUE(f.life.ToggleFullScreen());
  EXPECT_FALSE(f.life.IsWindowed());
  EXPECT_EQ(f.fake.Take(), "style-popup onlost reset ready");
  EXPECT_EQ(f.life.GetSettings()->pp.nBackBufferWidth, 1280u);
  EXPECT_TRUE(f.life.SetWindowed(false));
  // Asking for the mode already in use does no work at all.
  EXPECT_EQ(f.fake.Take(), "");

  // Reset into windowed fails and so does re-creating the full-screen settings it had
  // (with them and with the defaults): the toggle flips back to full screen and creates
  // the device anew from nothing.
  f.fake.m_arrReset = {RESULT_FAIL};
  // These two failures are used up by the old settings and by the defaults; the third creation
  // finds the queue empty and succeeds.
  f.fake.m_arrCreate = {RESULT_FAIL, RESULT_FAIL};
  EXPECT_TRUE(f.life.ToggleFullScreen());
  EXPECT_EQ(f.fake.Take(),
            "style-window onlost reset releaseall release create create+sw release "
            "create load ready");
  EXPECT_FALSE(f.life.IsWindowed());
  EXPECT_FALSE(f.life.GetSettings()->pp.bWindowed);
  EXPECT_TRUE(f.life.IsReady());
  EXPECT_EQ(f.life.GetRenderPause(), 0);
  EXPECT_EQ(f.life.GetTimerPause(), 0);
}

TEST(DeviceLifecycle, PauseCountsStopAtZeroAndDriveTheTimer) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  // Lowering a count that is already 0 leaves it at 0, so an unmatched call cannot make it
  // negative.
  f.life.Pause(false, false);
  EXPECT_EQ(f.life.GetRenderPause(), 0);
  // Each argument moves its own count up or down. From 0 and 0 (timer, render) the two calls give
  // 1 and 1, then 2 and 0: the timer stands still while drawing goes on.
  f.life.Pause(true, true);
  f.life.Pause(true, false);
  EXPECT_TRUE(f.fake.m_bTimerPaused);
  EXPECT_EQ(f.life.GetTimerPause(), 2);
  EXPECT_EQ(f.life.GetRenderPause(), 0);
  f.fake.Take();
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "update render present");
  // The timer count falls from 2 to 1, which still holds the timer; the next call brings it to 0
  // and lets it run.
  f.life.Pause(false, true);
  EXPECT_TRUE(f.fake.m_bTimerPaused);
  f.life.Pause(false, false);
  EXPECT_FALSE(f.fake.m_bTimerPaused);
  f.life.Pause(false, true);
  // A paused render skips render and present but still updates, and the round reports true.
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100 update");
}

TEST(DeviceLifecycle, DeactivationPausesDrawingOnlyInFullScreen) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.fake.Take();
  f.life.OnActivateApp(false);
  EXPECT_TRUE(f.life.Frame());
  // In a window, losing activation only slows the loop by 20 ms and tells the update that the game
  // is inactive.
  EXPECT_EQ(f.fake.Take(), "sleep20 update-inactive render present");
  f.life.OnActivateApp(true);
  ASSERT_TRUE(f.life.ToggleFullScreen());
  f.fake.Take();
  f.life.OnActivateApp(false);
  // Full-screen deactivation raises the render pause alone; the timer runs on, and activation
  // takes the pause back.
  EXPECT_FALSE(f.fake.m_bTimerPaused);
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100 update-inactive");
  f.life.OnActivateApp(true);
  EXPECT_EQ(f.life.GetRenderPause(), 0);
  EXPECT_TRUE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "update render present");
}

TEST(DeviceLifecycle, ShutdownClosesTheWindowAndReleasesEverything) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  f.fake.Take();
  f.life.Shutdown();
  EXPECT_EQ(f.fake.Take(), "close onlost releaseall release release3d");
  EXPECT_EQ(f.life.GetSettings(), nullptr);
  // After shutdown a round does nothing but sleep, and returns false.
  EXPECT_FALSE(f.life.Frame());
  EXPECT_EQ(f.fake.Take(), "sleep100");
}

TEST(DeviceLifecycle, RequestFromOptions) {
  struct Case {
    uint8_t nRes;
    uint32_t nWidth, nHeight;
  };
  // Choices 1 to 3 name fixed sizes; 0 and 4 leave the request at 0 x 0, meaning that no size is
  // asked for.
  for (Case c :
       {Case{0, 0, 0}, Case{1, 800, 600}, Case{2, 1024, 768}, Case{3, 1280, 1024}, Case{4, 0, 0}}) {
    uint8_t arrOptions[NUM_OPTIONS] = {};
    arrOptions[OPT_SCREEN_3D_RES] = c.nRes;
    DeviceSettings s = BuildDeviceRequest(false, 5, arrOptions, 2);
    EXPECT_EQ(s.nRequestedWidth, c.nWidth);
    EXPECT_EQ(s.nRequestedHeight, c.nHeight);
    EXPECT_EQ(s.nBehaviorFlags, CREATE_DISABLE_DRIVER_MANAGEMENT);
  }
  uint8_t arrOptions[NUM_OPTIONS] = {};
  // A low-memory value of 1 adds no creation flag, while the 2 used in the loop above turns off
  // driver management.
  EXPECT_EQ(BuildDeviceRequest(true, 5, arrOptions, 1).nBehaviorFlags, 0u);
}

}  // namespace
