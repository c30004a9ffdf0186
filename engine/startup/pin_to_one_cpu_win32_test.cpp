#include "engine/startup/pin_to_one_cpu_win32.h"

#include <windows.h>

#include <d3d9.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

DWORD_PTR ProcessMask() {
  DWORD_PTR dwProcessMask = 0, dwSystemMask = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &dwProcessMask, &dwSystemMask);
  return dwProcessMask;
}

// The thread's mask, read by setting it to what it was.
DWORD_PTR ThreadMask() {
  const DWORD_PTR dwMask = SetThreadAffinityMask(GetCurrentThread(), ProcessMask());
  SetThreadAffinityMask(GetCurrentThread(), dwMask);
  return dwMask;
}

DWORD_PTR LowestBit(DWORD_PTR dwMask) { return dwMask & (~dwMask + 1); }

// Leaves the thread as the test found it: on every processor of the process.
class PinnedThread : public ::testing::Test {
 protected:
  void TearDown() override { SetThreadAffinityMask(GetCurrentThread(), ProcessMask()); }
};

// A window and a Direct3D 9 device that draws into it, made the way the client makes its
// own: off the pin.
struct DrawingDevice {
  HWND hWnd = nullptr;
  IDirect3D9* pD3D = nullptr;
  IDirect3DDevice9* pDevice = nullptr;

  DrawingDevice() {
    hWnd = CreateWindowExA(0, "STATIC", "pin", WS_POPUP | WS_VISIBLE, 0, 0, 256, 192, nullptr,
                           nullptr, nullptr, nullptr);
    RunOnEveryCpu([this] {
      pD3D = Direct3DCreate9(D3D_SDK_VERSION);
      D3DPRESENT_PARAMETERS pp = {};
      pp.Windowed = TRUE;
      pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
      pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
      if (pD3D)
        pD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp,
                           &pDevice);
    });
  }
  ~DrawingDevice() {
    if (pDevice) pDevice->Release();
    if (pD3D) pD3D->Release();
    DestroyWindow(hWnd);
  }
  void Frame() {
    pDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0x5F554B, 1.0f, 0);
    pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  }
};

}  // namespace

TEST_F(PinnedThread, ThreadRunsOnTheLowestProcessorOfTheProcess) {
  const DWORD_PTR dwProcessMask = ProcessMask();
  // Leave the lowest processor out, so the lowest set bit is not simply bit 0.
  if (dwProcessMask & (dwProcessMask - 1))
    SetProcessAffinityMask(GetCurrentProcess(), dwProcessMask & (dwProcessMask - 1));
  const DWORD_PTR dwNarrowed = ProcessMask();
  PinToOneCpu();
  EXPECT_EQ(ThreadMask(), LowestBit(dwNarrowed));
  SetProcessAffinityMask(GetCurrentProcess(), dwProcessMask);
}

// The call runs on every processor; before and after it the pin holds, also when the call
// ends in an exception.
TEST_F(PinnedThread, EveryCpuOnlyForTheCall) {
  PinToOneCpu();
  DWORD_PTR dwInside = 0;
  RunOnEveryCpu([&] { dwInside = ThreadMask(); });
  EXPECT_EQ(dwInside, ProcessMask());
  EXPECT_EQ(ThreadMask(), LowestBit(ProcessMask()));
  EXPECT_THROW(RunOnEveryCpu([] { throw std::runtime_error("device"); }), std::runtime_error);
  EXPECT_EQ(ThreadMask(), LowestBit(ProcessMask()));
}

// With the device's threads drawing on the other cores, the pinned thread never leaves its
// processor and the performance counter it reads never goes back.
TEST_F(PinnedThread, CounterStaysMonotonicWhileTheDeviceDraws) {
  DrawingDevice device;
  ASSERT_NE(device.pDevice, nullptr);
  PinToOneCpu();
  const DWORD_PTR dwPin = LowestBit(ProcessMask());
  LARGE_INTEGER previous = {};
  QueryPerformanceCounter(&previous);
  int nBackwards = 0, nElsewhere = 0;
  for (int nFrame = 0; nFrame < 60; ++nFrame) {
    device.Frame();
    for (int nRead = 0; nRead < 2000; ++nRead) {
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      nBackwards += now.QuadPart < previous.QuadPart;
      previous = now;
    }
    nElsewhere += ((DWORD_PTR(1) << GetCurrentProcessorNumber()) & dwPin) == 0;
  }
  EXPECT_EQ(nBackwards, 0);
  EXPECT_EQ(nElsewhere, 0);
  EXPECT_EQ(ThreadMask(), dwPin);
}
