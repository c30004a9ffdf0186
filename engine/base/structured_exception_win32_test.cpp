#include "engine/base/structured_exception_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

int* volatile g_pUnmapped = reinterpret_cast<int*>(0x10);
volatile int g_nZero = 0;
volatile int g_nSink = 0;

void WriteUnmapped() { *g_pUnmapped = 1; }
void ReadUnmapped() { g_nSink = *g_pUnmapped; }
void IllegalInstruction() { asm volatile("ud2"); }
void DivideByZero() { g_nSink = 7 / g_nZero; }
void RaiseCustom() { RaiseException(0xE0001234, 0, 0, nullptr); }
void ThrowCpp() { throw std::runtime_error("thrown"); }

// With the argument below, this program faults outside any guard, after guards have
// been used, so that the parent test can read the exit code that fault gives.
constexpr const char* FAULT_OUTSIDE_FLAG = "--fault-outside-guard";

LONG WINAPI EndWithTheExceptionCode(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

const bool g_bFaultOutside = [] {
  if (!std::strstr(GetCommandLineA(), FAULT_OUTSIDE_FLAG)) return false;
  // Ends the process with the exception's code instead of starting a debugger.
  SetUnhandledExceptionFilter(EndWithTheExceptionCode);
  RunGuarded(WriteUnmapped);
  RunGuarded([] {});
  WriteUnmapped();
  ExitProcess(0);  // not reached when the fault ends the process
}();

}  // namespace

TEST(StructuredException, FaultsInsideTheGuardAreCaughtAndReported) {
  struct Case {
    const char* szWhat;
    void (*pfnFault)();
    uint32_t nCode;
  };
  const Case arrCases[] = {
      {"write", WriteUnmapped, EXCEPTION_ACCESS_VIOLATION},
      {"read", ReadUnmapped, EXCEPTION_ACCESS_VIOLATION},
      {"ud2", IllegalInstruction, EXCEPTION_ILLEGAL_INSTRUCTION},
      {"divide", DivideByZero, EXCEPTION_INT_DIVIDE_BY_ZERO},
      {"raised", RaiseCustom, 0xE0001234},
      {"c++", ThrowCpp, SEH_CPP_EXCEPTION},
  };
  for (const Case& c : arrCases) {
    StructuredException exception;
    EXPECT_FALSE(RunGuarded(c.pfnFault, &exception)) << c.szWhat;
    EXPECT_EQ(exception.nCode, c.nCode) << c.szWhat;
  }
}

TEST(StructuredException, AccessViolationTellsWhatWasTouched) {
  StructuredException exception;
  ASSERT_FALSE(RunGuarded(WriteUnmapped, &exception));
  EXPECT_EQ(exception.arrInfo[0], 1u);  // a write
  EXPECT_EQ(exception.arrInfo[1], 0x10u);
  EXPECT_NE(exception.nAddress, 0u);
}

TEST(StructuredException, CompletedCallGivesTrueAndWorkBeforeAFaultStays) {
  int nSteps = 0;
  EXPECT_TRUE(RunGuarded([&] { ++nSteps; }));
  EXPECT_FALSE(RunGuarded([&] {
    ++nSteps;
    WriteUnmapped();
    ++nSteps;
  }));
  EXPECT_EQ(nSteps, 2);
}

TEST(StructuredException, GuardWorksRepeatedly) {
  int nCaught = 0;
  for (int i = 0; i < 500; ++i)
    nCaught += RunGuarded(i % 2 ? WriteUnmapped : IllegalInstruction) ? 0 : 1;
  EXPECT_EQ(nCaught, 500);
  EXPECT_TRUE(RunGuarded([] {}));
}

TEST(StructuredException, InnermostGuardCatches) {
  bool bInner = true;
  std::string strTrail;
  const bool bOuter = RunGuarded([&] {
    bInner = RunGuarded(IllegalInstruction);
    strTrail += "after-inner;";
    RunGuarded([&] { strTrail += "completed-inner;"; });
    WriteUnmapped();
    strTrail += "not-reached";
  });
  EXPECT_FALSE(bInner);
  EXPECT_FALSE(bOuter);
  EXPECT_EQ(strTrail, "after-inner;completed-inner;");
  EXPECT_TRUE(RunGuarded([] {}));  // no guard frame left behind
}

LRESULT CALLBACK FaultingWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_USER) WriteUnmapped();
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// One pass of the message loop runs inside a guard: a fault in a window procedure
// must travel through the system's dispatching frames to it.
TEST(StructuredException, FaultInAWindowProcedureReachesTheGuard) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FaultingWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "GuardTestWindow";
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  HWND hWnd = CreateWindowExA(0, "GuardTestWindow", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
  ASSERT_NE(hWnd, nullptr);
  StructuredException exception;
  EXPECT_FALSE(RunGuarded([&] { SendMessageA(hWnd, WM_USER, 0, 0); }, &exception));
  EXPECT_EQ(exception.nCode, DWORD(EXCEPTION_ACCESS_VIOLATION));
  PostMessageA(hWnd, WM_USER, 0, 0);
  EXPECT_FALSE(RunGuarded([&] {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }));
  EXPECT_TRUE(RunGuarded([&] { SendMessageA(hWnd, WM_NULL, 0, 0); }));  // the window still works
  DestroyWindow(hWnd);
}

TEST(StructuredException, EachThreadHasItsOwnGuards) {
  bool bWorkerCompleted = true;
  EXPECT_TRUE(RunGuarded([&] {
    // A guard active on this thread does not catch the worker's fault, nor the reverse.
    std::thread worker([&] { bWorkerCompleted = RunGuarded(WriteUnmapped); });
    worker.join();
  }));
  EXPECT_FALSE(bWorkerCompleted);
}

TEST(StructuredException, ExceptionsHandledInsideAreNotTheGuards) {
  bool bCaughtInside = false;
  BOOL bBadPointer = FALSE;
  EXPECT_TRUE(RunGuarded([&] {
    try {
      ThrowCpp();
    } catch (const std::runtime_error&) {
      bCaughtInside = true;
    }
    // The system probes the pointer under its own handler, which comes first.
    bBadPointer = IsBadReadPtr(g_pUnmapped, sizeof(int));
    OutputDebugStringA("guarded debug output\n");
  }));
  EXPECT_TRUE(bCaughtInside);
  EXPECT_TRUE(bBadPointer);
}

TEST(StructuredException, FaultOutsideAGuardIsLeftToTheProcess) {
  char szPath[MAX_PATH];
  GetModuleFileNameA(nullptr, szPath, MAX_PATH);
  std::string strCommand = std::string("\"") + szPath + "\" " + FAULT_OUTSIDE_FLAG;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, strCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD dwExitCode = 0;
  GetExitCodeProcess(process.hProcess, &dwExitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(dwExitCode, DWORD(EXCEPTION_ACCESS_VIOLATION));
}
