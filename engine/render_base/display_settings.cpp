// Index: format tables · Match and Validate · device and format checks · depth ·
// back-buffer size · multisampling and interval · filling from the display mode.
#include "engine/render_base/display_settings.h"

#include <cstdlib>

using namespace device;

namespace {

// One row tells which roles a format may play. The two adapter flags are separate because a format
// can be allowed for the display in full screen and not in a window; UsableAsAdapter picks the
// flag that applies.
struct FormatUse {
  uint32_t nFormat;
  bool bFullScreenAdapter;
  bool bWindowedAdapter;
  bool bBackBuffer;
};

// Row order is the order of preference when CheckFormats searches. The formats with eight or one
// alpha bits serve only as back buffers, and the ten-bit format can be an adapter format in full
// screen but not in a window.
const FormatUse FORMATS[] = {
    {FMT_X8R8G8B8, true, true, true},   {FMT_R5G6B5, true, true, true},
    {FMT_X1R5G5B5, true, true, true},   {FMT_A8R8G8B8, false, false, true},
    {FMT_A1R5G5B5, false, false, true}, {FMT_A2R10G10B10, true, false, true},
};

struct DepthFormat {
  uint32_t nFormat;
  int nDepthBits;
  int nStencilBits;
};

// CheckDepth compares the bit counts, so row order matters only between equal rows: FMT_D24S8
// beats FMT_D24FS8 because both hold 24 and 8 and it stands first.
const DepthFormat DEPTH_FORMATS[] = {
    {FMT_D32, 32, 0},    {FMT_D24X8, 24, 0}, {FMT_D24X4S4, 24, 4}, {FMT_D24S8, 24, 8},
    {FMT_D24FS8, 24, 8}, {FMT_D16, 16, 0},   {FMT_D15S1, 15, 1},
};

// The order in which CheckDevice tries the other types once the requested one has not answered.
const uint32_t DEVICE_TYPES[] = {DEVTYPE_HAL, DEVTYPE_REF, DEVTYPE_SW};

bool UsableAsAdapter(const FormatUse& use, bool bWindowed) {
  return bWindowed ? use.bWindowedAdapter : use.bFullScreenAdapter;
}

// Smallest sum of width and height differences, a later mode winning a tie; among the
// modes of that size the nearest refresh rate.
void NearestMode(const std::vector<DisplayMode>& modes, const PresentParams& pp,
                 DisplayMode& best) {
  // The casts to long come before the subtraction, since unsigned values would wrap when the mode
  // is smaller than the request. For a request of 1280x1024, the mode 1280x960 is 64 away and
  // 1400x1050 is 120 + 26 = 146 away.
  auto sizeDistance = [&](const DisplayMode& m) {
    return std::labs(long(m.nWidth) - long(pp.nBackBufferWidth)) +
           std::labs(long(m.nHeight) - long(pp.nBackBufferHeight));
  };
  auto rateDistance = [&](const DisplayMode& m) {
    return std::labs(long(m.nRefreshRate) - long(pp.nFullScreenRefreshRate));
  };
  // Stays null only when the list is empty; the caller's value in best is then left as it was.
  const DisplayMode* pSize = nullptr;
  for (const DisplayMode& mode : modes)
    if (!pSize || sizeDistance(mode) <= sizeDistance(*pSize)) pSize = &mode;
  if (!pSize) return;
  best = *pSize;
  // The second pass starts from the mode found above and needs a strictly smaller rate difference
  // to replace it. Wanting 80 Hz with 60 and 85 on offer gives 85, being 5 away instead of 20.
  for (const DisplayMode& mode : modes)
    if (mode.nWidth == best.nWidth && mode.nHeight == best.nHeight &&
        rateDistance(mode) < rateDistance(best))
      best = mode;
}

}  // namespace

// Counts the narrowest colour channel, so 5-6-5 gives 5 and 3-3-2 gives 2. Callers test the result
// for being below 8, which makes a format outside the table count as shallow.
int DisplaySettings::ColourChannelBits(uint32_t nFormat) {
  switch (nFormat) {
    case FMT_R8G8B8:
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8:
    case FMT_A8B8G8R8:
      return 8;
    case FMT_R5G6B5:
    case FMT_X1R5G5B5:
    case FMT_A1R5G5B5:
      return 5;
    case FMT_A4R4G4B4:
    case FMT_X4R4G4B4:
      return 4;
    case FMT_R3G3B2:
    case FMT_A8R3G3B2:
      return 2;
    case FMT_A2B10G10R10:
    case FMT_A2R10G10B10:
      return 10;
    case FMT_A16B16G16R16:
      return 16;
    default:
      return 0;
  }
}

// Both steps edit the settings in place, and a refusal does not undo what was already changed.
// With bComplete the caller's own formats, size and interval are the starting point.
bool DisplaySettings::Match(DeviceSettings& settings, bool bComplete) {
  if (!bComplete && !FillFromDisplayMode(settings)) return false;
  return Validate(settings);
}

// Returns false so that a check can store its code and refuse in one statement.
bool DisplaySettings::Fail(uint32_t nCode) {
  m_Errors.SetCode(nCode);
  return false;
}

// The order matters, because each check passes on what earlier ones settled: the device type goes
// into the format check, and both formats go into the depth check. Most steps first test the
// request unchanged and search for a substitute only after a refusal. A null port is refused
// without a code.
bool DisplaySettings::Validate(DeviceSettings& s) {
  if (!m_pPort) return false;
  if (!CheckDevice(s, true)) return Fail(ERR_NO_DEVICE_CAPS);
  if (!CheckFormatsStepping(s)) return Fail(ERR_DEVICE_FORMATS);
  if (!CheckDepth(s, false) && !CheckDepth(s, true)) return Fail(ERR_DEVICE_DEPTH_STENCIL);
  if (!CheckSize(s, false) && !CheckSize(s, true)) return Fail(ERR_DEVICE_BACK_BUFFER);
  CheckMultiSample(s);
  if (!CheckInterval(s, false) && !CheckInterval(s, true)) return Fail(ERR_DEVICE_PRESENT_INTERVAL);
  return true;
}

// Reads the capabilities of the requested type, or with bRetry of the first other type
// that answers, and picks the vertex processing they allow.
bool DisplaySettings::CheckDevice(DeviceSettings& s, bool bRetry) {
  // An adapter number beyond the installed ones falls back to the first adapter.
  if (s.nAdapter >= m_pPort->GetAdapterCount()) s.nAdapter = 0;
  AdapterPort::Caps caps;
  bool bFound = m_pPort->GetDeviceCaps(s.nAdapter, s.nDeviceType, caps);
  for (uint32_t nType : DEVICE_TYPES) {
    if (bFound || !bRetry) break;
    if (nType != s.nDeviceType && m_pPort->GetDeviceCaps(s.nAdapter, nType, caps)) {
      s.nDeviceType = nType;
      bFound = true;
    }
  }
  if (!bFound) return false;
  // The old vertex processing bits must go before one is set, or two modes could be combined.
  // Other behaviour flags survive.
  s.nBehaviorFlags &= ~CREATE_VERTEXPROCESSING_MASK;
  s.nBehaviorFlags |=
      caps.bHardwareTnL ? CREATE_HARDWARE_VERTEXPROCESSING : CREATE_SOFTWARE_VERTEXPROCESSING;
  return true;
}

// While no format pair is accepted, steps the device type HAL -> reference -> software.
bool DisplaySettings::CheckFormatsStepping(DeviceSettings& s) {
  while (!CheckFormats(s, false) && !CheckFormats(s, true)) {
    // The step relies on the three type values being consecutive. It only moves forward, so a
    // request that starts at the reference type does not return to HAL.
    if (s.nDeviceType < DEVTYPE_HAL || s.nDeviceType >= DEVTYPE_SW) return false;
    s.nDeviceType += 1;
    // Reads the capabilities again, because the vertex processing chosen for the previous type may
    // not suit the new one.
    CheckDevice(s, false);
  }
  return true;
}

bool DisplaySettings::CheckFormats(DeviceSettings& s, bool bRetry) {
  const bool bWindowed = s.pp.bWindowed;
  // Writes the pair into the settings only once it is accepted, so failed attempts leave the
  // starting formats intact for the next search.
  auto accepts = [&](uint32_t nAdapterFmt, uint32_t nBackFmt) {
    if (!m_pPort->CheckDeviceType(s.nAdapter, s.nDeviceType, nAdapterFmt, nBackFmt, bWindowed))
      return false;
    s.nAdapterFormat = nAdapterFmt;
    s.pp.nBackBufferFormat = nBackFmt;
    return true;
  };
  if (!bRetry) return accepts(s.nAdapterFormat, s.pp.nBackBufferFormat);
  // The present adapter format is kept if any back buffer works with it; only then are other
  // adapter formats tried.
  for (const FormatUse& back : FORMATS)
    if (back.bBackBuffer && accepts(s.nAdapterFormat, back.nFormat)) return true;
  for (const FormatUse& adapter : FORMATS) {
    if (!UsableAsAdapter(adapter, bWindowed)) continue;
    // The same format on both sides is preferred to a mixed pair. With a desktop of FMT_X1R5G5B5
    // and only the pair R5G6B5/R5G6B5 accepted, the search ends here on the second row.
    if (adapter.bBackBuffer && accepts(adapter.nFormat, adapter.nFormat)) return true;
    for (const FormatUse& back : FORMATS)
      if (back.bBackBuffer && accepts(adapter.nFormat, back.nFormat)) return true;
  }
  return false;
}

// With bRetry the deepest working format wins, then the one with fewer stencil bits,
// then the earlier one.
bool DisplaySettings::CheckDepth(DeviceSettings& s, bool bRetry) {
  // Without an automatic depth buffer the format field is not used, so there is nothing to test.
  if (!s.pp.bEnableAutoDepthStencil) return true;
  auto works = [&](uint32_t nDepth) {
    return m_pPort->CheckDepthStencil(s.nAdapter, s.nDeviceType, s.nAdapterFormat,
                                      s.pp.nBackBufferFormat, nDepth);
  };
  if (!bRetry) return works(s.pp.nAutoDepthStencilFormat);
  const DepthFormat* pBest = nullptr;
  for (const DepthFormat& depth : DEPTH_FORMATS) {
    if (!works(depth.nFormat)) continue;
    // Strict comparisons keep the earlier row on a full tie. If D16, D24S8 and D24X4S4 work,
    // D24X4S4 wins: 24 bits beat 16, and 4 stencil bits beat 8.
    if (!pBest || depth.nDepthBits > pBest->nDepthBits ||
        (depth.nDepthBits == pBest->nDepthBits && depth.nStencilBits < pBest->nStencilBits))
      pBest = &depth;
  }
  if (!pBest) return false;
  s.pp.nAutoDepthStencilFormat = pBest->nFormat;
  return true;
}

bool DisplaySettings::CheckSize(DeviceSettings& s, bool bRetry) {
  if (!s.pp.bWindowed) return CheckFullScreenSize(s, bRetry);
  // In a window, zero for both sizes tells Direct3D to take the size of the client area, so it
  // needs no check.
  if (s.pp.nBackBufferWidth == 0 && s.pp.nBackBufferHeight == 0) return true;
  uint32_t nWidth = 0, nHeight = 0;
  if (m_pPort->GetClientSize(s.pp.hDeviceWindow, nWidth, nHeight) &&
      nWidth == s.pp.nBackBufferWidth && nHeight == s.pp.nBackBufferHeight)
    return true;
  if (!bRetry) return false;
  // A size that differs from the client area is given up for the automatic one instead of being
  // refused.
  s.pp.nBackBufferWidth = s.pp.nBackBufferHeight = 0;
  return true;
}

// Full screen: the current mode's size, or with bRetry the mode nearest to the request
// (a later mode wins a tie), and among those the nearest refresh rate.
bool DisplaySettings::CheckFullScreenSize(DeviceSettings& s, bool bRetry) {
  DisplayMode current;
  if (!m_pPort->GetDisplayMode(s.nAdapter, current)) return false;
  if (!bRetry)
    return s.pp.nBackBufferWidth == current.nWidth && s.pp.nBackBufferHeight == current.nHeight;
  // The current mode is the answer when no size was requested, and also when the adapter lists no
  // modes.
  DisplayMode best = current;
  if (s.pp.nBackBufferWidth != 0 || s.pp.nBackBufferHeight != 0)
    NearestMode(m_pPort->GetModes(s.nAdapter, s.nAdapterFormat), s.pp, best);
  s.pp.nBackBufferWidth = best.nWidth;
  s.pp.nBackBufferHeight = best.nHeight;
  s.pp.nFullScreenRefreshRate = best.nRefreshRate;
  return true;
}

// Never refuses: without an offered type the device runs without multisampling.
void DisplaySettings::CheckMultiSample(DeviceSettings& s) {
  const uint32_t nFormat = s.pp.nBackBufferFormat;
  uint32_t nLevels = 0;
  if (s.bAntialias && s.pp.nMultiSampleType != 0 &&
      m_pPort->CheckMultiSample(s.nAdapter, s.nDeviceType, nFormat, s.pp.bWindowed,
                                s.pp.nMultiSampleType, nLevels) &&
      nLevels > 0) {
    // Quality counts from zero, so three levels allow 0 to 2 and a request for 9 becomes 2.
    if (s.pp.nMultiSampleQuality >= nLevels) s.pp.nMultiSampleQuality = nLevels - 1;
    return;
  }
  s.pp.nMultiSampleType = s.pp.nMultiSampleQuality = 0;
  if (!s.bAntialias) return;
  // Searches upwards and takes the first type with more than one level. With one level for type 1
  // and two for type 2, the result is type 2 at quality 1; three or more levels give quality 2.
  for (uint32_t nSamples = 1; nSamples <= 5; ++nSamples) {
    if (m_pPort->CheckMultiSample(s.nAdapter, s.nDeviceType, nFormat, s.pp.bWindowed, nSamples,
                                  nLevels) &&
        nLevels > 1) {
      s.pp.nMultiSampleType = nSamples;
      s.pp.nMultiSampleQuality = nLevels < 3 ? 1 : 2;
      return;
    }
  }
}

bool DisplaySettings::CheckInterval(DeviceSettings& s, bool bRetry) {
  AdapterPort::Caps caps;
  bool bCaps = m_pPort->GetDeviceCaps(s.nAdapter, s.nDeviceType, caps);
  // The default interval is accepted even when the capabilities cannot be read; another one must
  // share a bit with the supported set.
  if (!bRetry)
    return s.pp.nPresentationInterval == PRESENT_INTERVAL_DEFAULT ||
           (bCaps && (caps.nPresentationIntervals & s.pp.nPresentationInterval));
  bool bImmediate = bCaps && (caps.nPresentationIntervals & PRESENT_INTERVAL_IMMEDIATE);
  s.pp.nPresentationInterval = bImmediate ? PRESENT_INTERVAL_IMMEDIATE : PRESENT_INTERVAL_DEFAULT;
  return true;
}

// Overwrites most of the request from the first adapter's mode, but keeps the window mode, window
// handle, requested size and antialiasing wish. Clearing the multisample type leaves the choice to
// CheckMultiSample.
bool DisplaySettings::FillFromDisplayMode(DeviceSettings& s) {
  DisplayMode mode;
  if (!m_pPort || !m_pPort->GetDisplayMode(0, mode)) return false;
  const bool bWindowed = s.pp.bWindowed;
  const bool bShallow = ColourChannelBits(mode.nFormat) < 8;
  s.nAdapter = 0;
  s.nDeviceType = DEVTYPE_HAL;
  // Full screen may change the display format, so a shallow desktop is raised to 32 bits; a window
  // has to live with the desktop's format.
  s.nAdapterFormat = (!bWindowed && bShallow) ? uint32_t(FMT_X8R8G8B8) : mode.nFormat;
  s.nBehaviorFlags =
      (s.nBehaviorFlags & ~CREATE_VERTEXPROCESSING_MASK) | CREATE_HARDWARE_VERTEXPROCESSING;
  // Both sides must be given; a width without a height counts as no request.
  bool bRequested = s.nRequestedWidth != 0 && s.nRequestedHeight != 0;
  s.pp.nBackBufferWidth = bWindowed ? 0 : bRequested ? s.nRequestedWidth : mode.nWidth;
  s.pp.nBackBufferHeight = bWindowed ? 0 : bRequested ? s.nRequestedHeight : mode.nHeight;
  s.pp.nBackBufferFormat = s.nAdapterFormat;
  s.pp.nBackBufferCount = 1;
  s.pp.nMultiSampleType = s.pp.nMultiSampleQuality = 0;
  s.pp.nSwapEffect = SWAPEFFECT_DISCARD;
  s.pp.bEnableAutoDepthStencil = true;
  // Only a first proposal, which CheckDepth replaces if the adapter refuses it.
  s.pp.nAutoDepthStencilFormat = ColourChannelBits(s.nAdapterFormat) < 8 ? FMT_D16 : FMT_D32;
  s.pp.nFlags = PRESENTFLAG_DISCARD_DEPTHSTENCIL;
  s.pp.nFullScreenRefreshRate = bWindowed ? 0 : mode.nRefreshRate;
  s.pp.nPresentationInterval = bWindowed ? PRESENT_INTERVAL_IMMEDIATE : PRESENT_INTERVAL_DEFAULT;
  return true;
}

// Sets modest values for a last creation attempt. Adapter, formats, window mode and back-buffer
// size stay as they were, so the settings must already hold usable ones.
void DisplaySettings::SetDefaults(DeviceSettings& s) {
  s.nDeviceType = DEVTYPE_HAL;
  s.nBehaviorFlags =
      (s.nBehaviorFlags & ~CREATE_VERTEXPROCESSING_MASK) | CREATE_SOFTWARE_VERTEXPROCESSING;
  s.pp.bEnableAutoDepthStencil = true;
  s.pp.nAutoDepthStencilFormat = FMT_D16;
  s.pp.nSwapEffect = SWAPEFFECT_COPY;
  s.pp.nMultiSampleType = s.pp.nMultiSampleQuality = 0;
  s.pp.nFullScreenRefreshRate = 0;
  s.pp.nPresentationInterval = PRESENT_INTERVAL_DEFAULT;
}
