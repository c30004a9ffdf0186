// Vendalo.exe driven from outside, as the game clients and an operator drive it: each test
// runs the program in a folder of its own with a copy of the sample "SystemData".

#include <windows.h>
#include <d3dx9.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/probe/ad_block_reader_win32.h"
#include "vendalo/sdk/rad_manifest.h"

namespace fs = std::filesystem;

namespace {

// The folder of the test executable, whatever the current directory is. Vendalo.exe and the sample
// data are looked up beside it.
fs::path ProgramFolder() {
  char szPath[MAX_PATH];
  GetModuleFileNameA(nullptr, szPath, MAX_PATH);
  return fs::path(szPath).parent_path();
}

// Binary mode keeps every byte as stored, which the image comparison depends on. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream stream;
  stream << file.rdbuf();
  return stream.str();
}

// Polls every 50 ms and asks at least once, even with a timeout of 0. The unsigned subtraction
// stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it gives 32 ms.
template <class Predicate>
bool WaitFor(DWORD dwTimeoutMs, Predicate fnDone) {
  const DWORD dwStart = GetTickCount();
  while (!fnDone()) {
    if (GetTickCount() - dwStart > dwTimeoutMs) {
      return false;
    }
    Sleep(50);
  }
  return true;
}

// One run of the service in a folder of its own under wine_runs. The constructor wipes and refills
// the folder, Start launches the program with it as current directory, and the destructor ends a
// process that a failed assertion left behind, which would otherwise make the next Start fail.
class ServiceRun {
 public:
  explicit ServiceRun(const std::string& strName) {
    m_Folder = ProgramFolder() / "wine_runs" / strName;
    fs::remove_all(m_Folder);
    fs::create_directories(m_Folder);
    fs::copy(ProgramFolder() / "SystemData", m_Folder / "SystemData", fs::copy_options::recursive);
    // A service run by hand from the build folder leaves its log there.
    fs::remove(m_Folder / "SystemData" / "rad_calls.log");
  }
  ~ServiceRun() {
    if (m_Process.hProcess != nullptr) {
      // A timeout of 0 only asks whether the process is still running.
      if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_Process.hProcess, 99);
        // Termination is asynchronous; the wait lets the window and open files go before the next
        // run looks for them.
        WaitForSingleObject(m_Process.hProcess, 5000);
      }
      CloseHandle(m_Process.hProcess);
      CloseHandle(m_Process.hThread);
    }
  }

  bool Start(const std::string& strArguments, const char* szFaults = nullptr) {
    // Commands find the service by window name alone, so with two running a test could talk to the
    // wrong one.
    if (FindAdService() != nullptr) {
      ADD_FAILURE() << "an ad service is already running";
      return false;
    }
    // The child inherits this process's environment at creation, so the variable is needed only
    // around the launch. A null value removes it, which keeps one run's faults out of the next.
    SetEnvironmentVariableA("RAD_STANDIN_FAULTS", szFaults);
    std::string strCommand =
        "\"" + (ProgramFolder() / "Vendalo.exe").string() + "\" " + strArguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    const bool bStarted =
        CreateProcessA(nullptr, strCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       m_Folder.string().c_str(), &startup, &m_Process) != 0;
    SetEnvironmentVariableA("RAD_STANDIN_FAULTS", nullptr);
    return bStarted;
  }

  // The full 32-bit exit code, or STILL_ACTIVE when the program has not ended in time.
  DWORD WaitForExit(DWORD dwTimeoutMs) {
    DWORD dwCode = STILL_ACTIVE;
    if (WaitForSingleObject(m_Process.hProcess, dwTimeoutMs) == WAIT_OBJECT_0) {
      GetExitCodeProcess(m_Process.hProcess, &dwCode);
    }
    return dwCode;
  }

  // Reads the log afresh on each call, so a test can poll it while the service runs; a log that
  // does not exist yet gives an empty list. The prefix can reach past the call's name:
  // "rad_refresh_cache stalls" and "rad_refresh_cache ->" pick different lines.
  std::vector<std::string> LogLines(const std::string& strPrefix) const {
    std::vector<std::string> arrLines;
    std::ifstream file(m_Folder / "SystemData" / "rad_calls.log");
    for (std::string strLine; std::getline(file, strLine);) {
      if (strLine.rfind(strPrefix, 0) == 0) {
        arrLines.push_back(strLine);
      }
    }
    return arrLines;
  }

  fs::path m_Folder;
  PROCESS_INFORMATION m_Process = {};
};

LRESULT Command(uint32_t nCommand) {
  // None of the tests expects 12345, so a send that failed cannot pass for a real answer such as
  // 0.
  LRESULT nAnswer = 12345;
  EXPECT_TRUE(SendAdServiceCommand(nCommand, nAnswer)) << "command " << nCommand;
  return nAnswer;
}

// Every block as a client reads it: the image bytes are the booked file's, D3DX reads them,
// and each sample cell is listed exactly once.
void ExpectSampleBlocks(const ServiceRun& run, LRESULT nCount) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  RadManifest manifest;
  std::string strError;
  ASSERT_TRUE(ParseRadManifest(ReadFile(run.m_Folder / "SystemData" / "manifest.txt"), '\n',
                               manifest, strError))
      << strError;
  // A multiset keeps duplicates, so a cell listed in two blocks, or twice in one, fails the final
  // comparison.
  std::multiset<uint32_t> setCells;
  for (int i = 0; i < int(nCount); ++i) {
    AdBlockCopy block;
    ASSERT_EQ(ReadAdBlock(i, block), ADBLOCK_OK) << "block " << i;
    ASSERT_FALSE(block.arrCellIds.empty());
    // The first cell selects the manifest entry; the loop below then requires the block's other
    // cells to name the same file.
    const RadContentEntry* pEntry = manifest.Find(block.arrCellIds[0]);
    ASSERT_NE(pEntry, nullptr);
    const std::string strSource = ReadFile(run.m_Folder / "SystemData" / pEntry->strFile);
    EXPECT_EQ(std::string(block.arrImage.begin(), block.arrImage.end()), strSource)
        << pEntry->strFile;
    D3DXIMAGE_INFO info = {};
    EXPECT_EQ(
        D3DXGetImageInfoFromFileInMemory(block.arrImage.data(), UINT(block.arrImage.size()), &info),
        D3D_OK)
        << pEntry->strFile;
    EXPECT_GT(info.Width, 0u);
    for (uint32_t nId : block.arrCellIds) {
      EXPECT_EQ(manifest.Find(nId)->strFile, pEntry->strFile) << "cell " << nId;
      setCells.insert(nId);
    }
  }
  EXPECT_EQ(setCells, (std::multiset<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(VendaloService, PublishesTheSampleImagesReloadsAndQuitsWithZero) {
  ServiceRun run("publish");
  ASSERT_TRUE(run.Start(""));
  ASSERT_TRUE(WaitFor(10000, [] { return FindAdService() != nullptr; }));
  LRESULT nCount = 0;
  // The window exists before the worker starts, so early queries answer 0. The poll ends at the
  // first other value, and the assertion after it tells 3 from a failure.
  ASSERT_TRUE(WaitFor(10000, [&] { return (nCount = Command(PROVIDER_CMD_QUERY)) != 0; }));
  ASSERT_EQ(nCount, 3) << "one block per sample image";
  ExpectSampleBlocks(run, nCount);

  // Share and angle travel in hundredths: 25 and 50 appear in the log as 0.25 and 0.50.
  EXPECT_TRUE(SendAdServiceTrack(3, 25, 50));
  EXPECT_EQ(Command(PROVIDER_CMD_RELOAD), 0);
  // Asked once, without polling: the reload must have republished its blocks by the time it
  // answers.
  EXPECT_EQ(Command(PROVIDER_CMD_QUERY), 3);
  ExpectSampleBlocks(run, 3);

  EXPECT_EQ(Command(PROVIDER_CMD_QUIT), 0);
  EXPECT_EQ(run.WaitForExit(10000), 0u);
  EXPECT_EQ(run.LogLines("rad_track_cell"),
            (std::vector<std::string>{"rad_track_cell cell=3 share=0.25 angle=0.50 -> 0"}));
  EXPECT_EQ(run.LogLines("rad_send_impressions"),
            (std::vector<std::string>{"rad_send_impressions tracked=1 -> 0"}));
  EXPECT_EQ(run.LogLines("rad_stop_session"), (std::vector<std::string>{"rad_stop_session -> 0"}));
}

// The refresh is made to last 60 seconds, far beyond the 5-second slice, so the shutdown has to
// end the worker by force.
TEST(VendaloService, AStalledRefreshIsEndedAfterOneSilentSliceAtQuit) {
  ServiceRun run("stall");
  ASSERT_TRUE(run.Start("", "stall refresh 60000"));
  ASSERT_TRUE(WaitFor(10000, [] { return FindAdService() != nullptr; }));
  // Quitting only makes sense for this case once the worker is inside the stalled call.
  ASSERT_TRUE(WaitFor(10000, [&] { return !run.LogLines("rad_refresh_cache stalls").empty(); }));
  EXPECT_EQ(Command(PROVIDER_CMD_QUERY), 0);
  const DWORD dwQuit = GetTickCount();
  EXPECT_EQ(Command(PROVIDER_CMD_QUIT), 0);
  // The window keeps answering while it waits for the worker.
  Sleep(1000);
  EXPECT_EQ(Command(PROVIDER_CMD_QUERY), 0);
  EXPECT_EQ(run.WaitForExit(30000), 0u);
  const DWORD dwWaited = GetTickCount() - dwQuit;
  // With the quit at 0 s and the query at about 1 s, the renewed slice runs out near 6 s, well
  // before the 60 s stall would end.
  EXPECT_GE(dwWaited, 5000u) << "a fresh slice follows the query";
  EXPECT_LT(dwWaited, 30000u) << "the stalled call was not waited out";
  // A thread ended by force never logs its return from the refresh, and the shutdown then makes
  // none of the later SDK calls.
  EXPECT_TRUE(run.LogLines("rad_refresh_cache ->").empty());
  EXPECT_TRUE(run.LogLines("rad_send_impressions").empty());
  EXPECT_TRUE(run.LogLines("rad_free_content").empty());
  EXPECT_TRUE(run.LogLines("rad_stop_session").empty());
}

// The first start attempt fails, and the quit is sent once that attempt is in the log. The worker
// is expected to finish by itself: one completed refresh and one stopped session prove it was not
// cut off.
TEST(VendaloService, AQuitDuringTheStartRetryWaitsForTheWorkerAndStopsItsSession) {
  ServiceRun run("quit_early");
  ASSERT_TRUE(run.Start("4 1", "fail start 5"));
  ASSERT_TRUE(WaitFor(10000, [] { return FindAdService() != nullptr; }));
  ASSERT_TRUE(WaitFor(10000, [&] { return !run.LogLines("rad_start_session").empty(); }));
  EXPECT_EQ(Command(PROVIDER_CMD_QUIT), 0);
  EXPECT_EQ(run.WaitForExit(10000), 0u);
  EXPECT_EQ(run.LogLines("rad_refresh_cache"),
            (std::vector<std::string>{"rad_refresh_cache -> 0"}));
  EXPECT_EQ(run.LogLines("rad_stop_session"), (std::vector<std::string>{"rad_stop_session -> 0"}));
}

TEST(VendaloService, ASessionThatCannotStartLeavesQueriesAtMinusOne) {
  ServiceRun run("no_session");
  ASSERT_TRUE(run.Start("4 1 2", "fail start always 0x77"));
  ASSERT_TRUE(WaitFor(10000, [] { return FindAdService() != nullptr; }));
  LRESULT nAnswer = 0;
  // An answer of 0 means the outcome is still open, so the poll runs until the failure shows as
  // -1.
  ASSERT_TRUE(WaitFor(10000, [&] { return (nAnswer = Command(PROVIDER_CMD_QUERY)) != 0; }));
  EXPECT_EQ(nAnswer, -1);
  EXPECT_EQ(run.LogLines("rad_start_session").size(), 2u) << "one retry";
  EXPECT_EQ(Command(PROVIDER_CMD_QUIT), 0);
  EXPECT_EQ(run.WaitForExit(10000), 0u);
  // No session ever started, so there is none to stop.
  EXPECT_TRUE(run.LogLines("rad_stop_session").empty());
}

TEST(VendaloService, ACrashInTheWorkerStillLetsTheShutdownStopTheSession) {
  ServiceRun run("worker_crash");
  ASSERT_TRUE(run.Start("4 1", "crash refresh"));
  // The log line shows that the worker has reached the crash, so the query below meets a service
  // whose worker is gone.
  ASSERT_TRUE(WaitFor(10000, [&] { return !run.LogLines("rad_refresh_cache crashes").empty(); }));
  EXPECT_EQ(Command(PROVIDER_CMD_QUERY), 0) << "no completion message came";
  EXPECT_EQ(Command(PROVIDER_CMD_QUIT), 0);
  EXPECT_EQ(run.WaitForExit(10000), 0u);
  // Had the worker still counted as running, the shutdown would have ended it by force
  // and skipped the stop.
  EXPECT_EQ(run.LogLines("rad_stop_session"), (std::vector<std::string>{"rad_stop_session -> 0"}));
}

TEST(VendaloService, ACrashOnTheWindowThreadEndsTheServiceWithMinusTwo) {
  ServiceRun run("window_crash");
  ASSERT_TRUE(run.Start("4 1", "crash select"));
  // The exception leaves RunService before its shutdown steps and is caught in WinMain, which
  // returns -2; as an unsigned 32-bit exit code that is 0xFFFFFFFE.
  EXPECT_EQ(run.WaitForExit(10000), 0xFFFFFFFEu);
  EXPECT_FALSE(run.LogLines("rad_select_content crashes").empty());
  EXPECT_TRUE(run.LogLines("rad_stop_session").empty()) << "the shutdown steps are skipped";
}

TEST(VendaloService, BadCommandLinesEndWithMinusOne) {
  // The last case holds a number above the 32-bit limit of 4294967295.
  for (const char* szArguments : {"7", "-3,5", "7 99999999999"}) {
    // Built anew on each pass, so no log from the previous command line is left to be counted.
    ServiceRun run("bad_command_line");
    ASSERT_TRUE(run.Start(szArguments));
    // Parsing comes first in RunService, so the exit code keeps its initial -1, read here as
    // 0xFFFFFFFF.
    EXPECT_EQ(run.WaitForExit(10000), 0xFFFFFFFFu) << szArguments;
    EXPECT_TRUE(run.LogLines("rad_").empty()) << "the worker never starts";
  }
}

}  // namespace
