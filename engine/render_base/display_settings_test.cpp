/*
 * Runs the settings logic against an adapter made of plain tables, so no Direct3D device is
 * needed. A test takes a fresh fixture, alters the tables that matter, builds a request and passes
 * it through Match; the results are read from the same settings object, which is edited in place,
 * and from the error sink. Where a test must set fields that the filling would overwrite, it calls
 * FillFromDisplayMode and Validate separately.
 */
#include "engine/render_base/display_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render_base/recording_error_sink.h"

using namespace device;

namespace {

// An adapter described by tables: which device types answer, which format pairs,
// depth formats and multisample types it accepts, and its display modes.
class FakeAdapter : public AdapterPort {
 public:
  uint32_t GetAdapterCount() override { return 1; }
  bool GetDeviceCaps(uint32_t, uint32_t nType, Caps& caps) override {
    // Leaves caps untouched for a type that does not answer, so a caller must look at the result
    // first.
    if (!m_setTypes.count(nType)) return false;
    caps.bHardwareTnL = m_bHardwareTnL;
    caps.nPresentationIntervals = m_nIntervals;
    return true;
  }
  bool CheckDeviceType(uint32_t, uint32_t nType, uint32_t nAdapterFmt, uint32_t nBackFmt,
                       bool) override {
    // The type and the pair are looked up independently, and the window flag is ignored. This lets
    // a type report capabilities and still refuse every format.
    return m_setFormatTypes.count(nType) && m_setPairs.count({nAdapterFmt, nBackFmt});
  }
  bool CheckDepthStencil(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t nDepth) override {
    return m_setDepths.count(nDepth) > 0;
  }
  bool CheckMultiSample(uint32_t, uint32_t, uint32_t, bool, uint32_t nSamples,
                        uint32_t& nLevels) override {
    auto it = m_mapSamples.find(nSamples);
    // A missing type is refused without touching nLevels, unlike a type listed with too few
    // levels, which is accepted and left to the caller to judge.
    if (it == m_mapSamples.end()) return false;
    nLevels = it->second;
    return true;
  }
  bool GetDisplayMode(uint32_t, DisplayMode& mode) override {
    mode = m_Current;
    return true;
  }
  std::vector<DisplayMode> GetModes(uint32_t, uint32_t) override { return m_arrModes; }
  bool GetClientSize(uintptr_t, uint32_t& nWidth, uint32_t& nHeight) override {
    // The client area is the same for any window handle.
    nWidth = 1024, nHeight = 768;
    return true;
  }

  std::set<uint32_t> m_setTypes{DEVTYPE_HAL, DEVTYPE_REF};
  // Separate from m_setTypes so that a test can make a type answer for its capabilities but not
  // for its formats.
  std::set<uint32_t> m_setFormatTypes{DEVTYPE_HAL, DEVTYPE_REF};
  bool m_bHardwareTnL = true;
  // Includes the immediate interval, so the one filled in for a windowed request passes unchanged.
  uint32_t m_nIntervals = 1 | PRESENT_INTERVAL_IMMEDIATE;
  // With a single pair, a desktop in another format forces the format search to run.
  std::set<std::pair<uint32_t, uint32_t>> m_setPairs{{FMT_X8R8G8B8, FMT_X8R8G8B8}};
  std::set<uint32_t> m_setDepths{FMT_D16, FMT_D24S8, FMT_D32};
  std::map<uint32_t, uint32_t> m_mapSamples;
  DisplayMode m_Current{1280, 1024, 60, FMT_X8R8G8B8};
  std::vector<DisplayMode> m_arrModes{
      {800, 600, 60, FMT_X8R8G8B8}, {1024, 768, 60, FMT_X8R8G8B8}, {1280, 1024, 60, FMT_X8R8G8B8}};
};

// Members are built in this order and destroyed in reverse, so the adapter and the sink outlive
// the object that points to them.
struct Fixture {
  FakeAdapter adapter;
  RecordingErrorSink errors;
  DisplaySettings display{&adapter, errors};
};

// The size goes into the requested fields, not the back buffer; FillFromDisplayMode carries it
// over for full screen and ignores it for a window.
DeviceSettings Request(bool bWindowed, uint32_t nWidth = 0, uint32_t nHeight = 0) {
  DeviceSettings s;
  s.pp.bWindowed = bWindowed;
  s.nRequestedWidth = nWidth;
  s.nRequestedHeight = nHeight;
  return s;
}

TEST(DisplaySettings, WindowedRequestIsFilledFromTheDesktop) {
  Fixture f;
  DeviceSettings s = Request(true);
  ASSERT_TRUE(f.display.Match(s, false));
  EXPECT_EQ(s.nAdapterFormat, FMT_X8R8G8B8);
  EXPECT_EQ(s.pp.nBackBufferFormat, FMT_X8R8G8B8);
  // Zero leaves the back buffer to follow the window's client area.
  EXPECT_EQ(s.pp.nBackBufferWidth, 0u);
  // The 32-bit desktop leads to this proposal, and the default table accepts it, so no depth
  // search takes place.
  EXPECT_EQ(s.pp.nAutoDepthStencilFormat, FMT_D32);
  EXPECT_EQ(s.pp.nPresentationInterval, PRESENT_INTERVAL_IMMEDIATE);
  EXPECT_EQ(s.nBehaviorFlags & CREATE_VERTEXPROCESSING_MASK, CREATE_HARDWARE_VERTEXPROCESSING);
  EXPECT_EQ(f.errors.m_nCode, 0u);
}

TEST(DisplaySettings, DepthChoicePrefersMoreDepthThenLessStencilThenListOrder) {
  struct Case {
    std::set<uint32_t> setDepths;
    uint32_t nExpected;
  };
  // No case offers FMT_D32, which is what the filling proposes, so each one reaches the search.
  // The first shows less stencil winning, the second list order, the third 16 bits beating 15, and
  // the fourth no stencil beating 8 bits.
  const Case cases[] = {
      {{FMT_D16, FMT_D24S8, FMT_D24X4S4}, FMT_D24X4S4},
      {{FMT_D16, FMT_D24S8, FMT_D24FS8}, FMT_D24S8},
      {{FMT_D15S1, FMT_D16}, FMT_D16},
      {{FMT_D24X8, FMT_D24S8}, FMT_D24X8},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.adapter.m_setDepths = c.setDepths;
    DeviceSettings s = Request(true);
    ASSERT_TRUE(f.display.Match(s, false));
    EXPECT_EQ(s.pp.nAutoDepthStencilFormat, c.nExpected);
  }
  Fixture f;
  // With no depth format at all, both the direct test and the search fail, which is the way to the
  // error code.
  f.adapter.m_setDepths.clear();
  DeviceSettings s = Request(true);
  EXPECT_FALSE(f.display.Match(s, false));
  EXPECT_EQ(f.errors.m_nCode, ERR_DEVICE_DEPTH_STENCIL);
}

TEST(DisplaySettings, FullScreenRequestWithoutItsModeGetsTheNearestMode) {
  Fixture f;
  // The desktop differs from the requested size, so the first size check fails and the nearest
  // mode is searched.
  f.adapter.m_Current = {1024, 768, 60, FMT_X8R8G8B8};
  f.adapter.m_arrModes = {{800, 600, 60, FMT_X8R8G8B8},
                          {1280, 960, 60, FMT_X8R8G8B8},
                          {1280, 960, 85, FMT_X8R8G8B8},
                          {1400, 1050, 60, FMT_X8R8G8B8}};
  // The sums of differences are 904 for 800x600, 64 for 1280x960 and 146 for 1400x1050, so
  // 1280x960 wins.
  DeviceSettings s = Request(false, 1280, 1024);
  s.pp.nFullScreenRefreshRate = 80;
  ASSERT_TRUE(f.display.Match(s, false));
  EXPECT_EQ(s.pp.nBackBufferWidth, 1280u);
  EXPECT_EQ(s.pp.nBackBufferHeight, 960u);
}

TEST(DisplaySettings, NearestModeTieGoesToTheLaterModeAndNoRequestKeepsTheDesktop) {
  Fixture f;
  f.adapter.m_Current = {1024, 768, 60, FMT_X8R8G8B8};
  f.adapter.m_arrModes = {{1200, 1000, 60, FMT_X8R8G8B8}, {1300, 1010, 60, FMT_X8R8G8B8}};
  DeviceSettings s = Request(false, 1250, 1010);  // both 60 away
  ASSERT_TRUE(f.display.Match(s, false));
  EXPECT_EQ(s.pp.nBackBufferWidth, 1300u);
  // Without a requested size the filling takes the desktop's 1024x768 at 60 Hz. That equals the
  // current mode, so the mode list is not consulted and its larger entries have no effect.
  DeviceSettings desktop = Request(false);
  ASSERT_TRUE(f.display.Match(desktop, false));
  EXPECT_EQ(desktop.pp.nBackBufferWidth, 1024u);
  EXPECT_EQ(desktop.pp.nFullScreenRefreshRate, 60u);
}

TEST(DisplaySettings, MultisampleTakesTheFirstTypeWithLevelsAndNeverRefuses) {
  struct Case {
    std::map<uint32_t, uint32_t> mapSamples;
    bool bAntialias;
    uint32_t nType, nQuality;
  };
  // Keys are types and values their levels. The first case skips type 1 for having one level and
  // gets quality 1 from the two levels of type 2; the second has five levels and gets 2. A lone
  // single-level type is not enough, and without antialiasing nothing is searched.
  const Case cases[] = {
      {{{1, 1}, {2, 2}, {4, 8}}, true, 2, 1},
      {{{3, 5}}, true, 3, 2},
      {{{1, 1}}, true, 0, 0},
      {{{2, 8}}, false, 0, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.adapter.m_mapSamples = c.mapSamples;
    DeviceSettings s = Request(true);
    // Survives the filling, which clears the multisample type but not this wish.
    s.bAntialias = c.bAntialias;
    ASSERT_TRUE(f.display.Match(s, false));
    EXPECT_EQ(s.pp.nMultiSampleType, c.nType);
    EXPECT_EQ(s.pp.nMultiSampleQuality, c.nQuality);
  }
}

TEST(DisplaySettings, RequestedMultisampleQualityIsLimitedToTheLevelsOffered) {
  Fixture f;
  f.adapter.m_mapSamples = {{4, 3}};
  DeviceSettings s = Request(true);
  // Filling comes first and on its own, because Match would clear the type and quality set below.
  // Three levels then limit quality 9 to 2.
  ASSERT_TRUE(f.display.FillFromDisplayMode(s));
  s.bAntialias = true;
  s.pp.nMultiSampleType = 4;
  s.pp.nMultiSampleQuality = 9;
  ASSERT_TRUE(f.display.Validate(s));
  EXPECT_EQ(s.pp.nMultiSampleType, 4u);
  EXPECT_EQ(s.pp.nMultiSampleQuality, 2u);
}

TEST(DisplaySettings, AdapterWithoutHardwareTransformGetsSoftwareProcessingSilently) {
  Fixture f;
  f.adapter.m_bHardwareTnL = false;
  DeviceSettings s = Request(true);
  ASSERT_TRUE(f.display.Match(s, false));
  // The filling asks for hardware processing, and CheckDevice replaces it after reading the
  // capabilities. That is an adjustment and not a refusal, hence the empty code list.
  EXPECT_EQ(s.nBehaviorFlags & CREATE_VERTEXPROCESSING_MASK, CREATE_SOFTWARE_VERTEXPROCESSING);
  EXPECT_TRUE(f.errors.m_arrCodes.empty());
}

TEST(DisplaySettings, DeviceTypeFallsBackAndRefusalsStoreTheirCodes) {
  {
    Fixture f;
    // HAL does not answer for its capabilities, so the change of type happens in CheckDevice,
    // before any format is tried.
    f.adapter.m_setTypes = {DEVTYPE_REF};
    DeviceSettings s = Request(true);
    ASSERT_TRUE(f.display.Match(s, false));
    EXPECT_EQ(s.nDeviceType, DEVTYPE_REF);
  }
  {
    Fixture f;
    f.adapter.m_setTypes.clear();
    DeviceSettings s = Request(true);
    EXPECT_FALSE(f.display.Match(s, false));
    EXPECT_EQ(f.errors.m_nCode, ERR_NO_DEVICE_CAPS);
  }
  {
    // HAL answers capabilities but accepts no format; the reference device does.
    Fixture f;
    f.adapter.m_setFormatTypes = {DEVTYPE_REF};
    DeviceSettings s = Request(true);
    ASSERT_TRUE(f.display.Match(s, false));
    EXPECT_EQ(s.nDeviceType, DEVTYPE_REF);
  }
  {
    Fixture f;
    // With no pair accepted, the stepping goes through every device type to the software one
    // before it gives up.
    f.adapter.m_setPairs.clear();
    DeviceSettings s = Request(true);
    EXPECT_FALSE(f.display.Match(s, false));
    EXPECT_EQ(f.errors.m_nCode, ERR_DEVICE_FORMATS);
  }
}

TEST(DisplaySettings, FormatRetryTriesBackBuffersThenOtherAdapterFormats) {
  Fixture f;
  f.adapter.m_Current.nFormat = FMT_R5G6B5;
  // The desktop format paired with itself is refused, so the first search loop keeps the adapter
  // format and moves through the back buffers.
  f.adapter.m_setPairs = {{FMT_R5G6B5, FMT_A1R5G5B5}};
  DeviceSettings s = Request(true);
  ASSERT_TRUE(f.display.Match(s, false));
  EXPECT_EQ(s.nAdapterFormat, FMT_R5G6B5);
  EXPECT_EQ(s.pp.nBackBufferFormat, FMT_A1R5G5B5);
  EXPECT_EQ(s.pp.nAutoDepthStencilFormat, FMT_D16);

  Fixture g;
  // Nothing works with this desktop format, so the adapter format itself has to change.
  g.adapter.m_Current.nFormat = FMT_X1R5G5B5;
  g.adapter.m_setPairs = {{FMT_R5G6B5, FMT_R5G6B5}};
  DeviceSettings t = Request(true);
  ASSERT_TRUE(g.display.Match(t, false));
  EXPECT_EQ(t.nAdapterFormat, FMT_R5G6B5);
  EXPECT_EQ(t.pp.nBackBufferFormat, FMT_R5G6B5);
}

TEST(DisplaySettings, ShallowDesktopGoesTo32BitsInFullScreenOnly) {
  Fixture f;
  // Only the filling is called here, so the formats seen are its proposals, before validation
  // could replace them.
  f.adapter.m_Current = {1024, 768, 60, FMT_R5G6B5};
  DeviceSettings full = Request(false);
  ASSERT_TRUE(f.display.FillFromDisplayMode(full));
  EXPECT_EQ(full.nAdapterFormat, FMT_X8R8G8B8);
  EXPECT_EQ(full.pp.nAutoDepthStencilFormat, FMT_D32);
  DeviceSettings window = Request(true);
  ASSERT_TRUE(f.display.FillFromDisplayMode(window));
  EXPECT_EQ(window.nAdapterFormat, FMT_R5G6B5);
  EXPECT_EQ(window.pp.nAutoDepthStencilFormat, FMT_D16);
}

// Match stops in the filling and Validate at its own null test; neither stores a code.
TEST(DisplaySettings, NoDirect3DRefusesWithoutACode) {
  RecordingErrorSink errors;
  DisplaySettings display(nullptr, errors);
  DeviceSettings s = Request(true);
  EXPECT_FALSE(display.Match(s, false));
  EXPECT_FALSE(display.Validate(s));
  EXPECT_TRUE(errors.m_arrCodes.empty());
}

}  // namespace
