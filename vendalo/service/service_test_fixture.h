/*
 * Lets the service core run in one thread, without real pauses or system shared memory. A test
 * calls Start to write the manifest and build the cells, then RunWorker to run the worker and
 * deliver its message, then Send or Query as a client would. The fakes record what the core asked
 * of them, and ReadBlocks decodes the published bytes through the client's own decoder.
 */
#pragma once
// Test doubles for the ad service core: the stand-in SDK in a temporary cache folder,
// a worker port that records its pauses and posts, and shared memory kept in the process.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/adblock/ad_block.h"
#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/sdk/rad_sdk.h"
#include "vendalo/sdk/rad_test_folder.h"
#include "vendalo/service/service_app.h"

class FakeThreadPort : public ServiceThreadPort {
 public:
  void Sleep(uint32_t nMilliseconds) override {
    m_arrSleeps.push_back(nMilliseconds);
    // Taken at the moment of the call, so a test can tell which bits were set during a pause and
    // which at the post.
    m_arrFlagsSeen.push_back(m_pSession->GetFlags());
  }
  void PostReady(uint32_t nOutcome, int32_t nCode) override {
    m_arrPosts.push_back({nOutcome, nCode});
    m_arrFlagsSeen.push_back(m_pSession->GetFlags());
  }
  void PostQuit() override { ++m_nQuits; }

  // Must be set before the worker runs, as Sleep and PostReady dereference it.
  AdSession* m_pSession = nullptr;
  std::vector<uint32_t> m_arrSleeps;
  std::vector<uint32_t> m_arrFlagsSeen;
  std::vector<std::pair<uint32_t, int32_t>> m_arrPosts;
  int m_nQuits = 0;
};

class MemoryBlocks : public SharedMemoryPort {
 public:
  BlockCreateResult CreateBlock(const std::string& strName, uint64_t nSize,
                                SharedBlock& block) override {
    // Recorded before the check, so refused names are listed too.
    m_arrAttempts.push_back(strName);
    // erase returns 1 the first time, so a held name is refused once and can be created at the
    // next attempt.
    if (m_mapBlocks.count(strName) || m_setHeldOnce.erase(strName) != 0) {
      return BLOCK_NAME_IN_USE;
    }
    std::vector<uint8_t>& arrBytes = m_mapBlocks[strName];
    // A filler other than zero keeps bytes the publisher never wrote from passing as zeros.
    arrBytes.assign(nSize, 0xEE);
    // The handle is a heap copy of the name; ReleaseBlock finds the entry by it and then deletes
    // it.
    block.hMapping = new std::string(strName);
    // Stays valid while other blocks come and go, because map entries do not move and the vector
    // is not resized.
    block.pView = arrBytes.data();
    return BLOCK_CREATED;
  }
  void ReleaseBlock(SharedBlock& block) override {
    auto* pName = static_cast<std::string*>(block.hMapping);
    // This frees the bytes behind pView, so the block is emptied before anyone can use it again.
    m_mapBlocks.erase(*pName);
    delete pName;
    block = SharedBlock();
  }

  std::map<std::string, std::vector<uint8_t>> m_mapBlocks;
  // Names a client still holds from before; it lets go after the first refusal.
  std::set<std::string> m_setHeldOnce;
  std::vector<std::string> m_arrAttempts;
};

// A published block as a client reads it.
struct ReadBlock {
  std::string strName;
  std::vector<uint32_t> arrCellIds;
  std::string strContent;
  bool operator==(const ReadBlock&) const = default;
};

// GoogleTest calls this when a comparison fails; the content may be binary, so only its size is
// printed.
inline void PrintTo(const ReadBlock& block, std::ostream* pOut) {
  *pOut << block.strName << " ids{";
  for (uint32_t nId : block.arrCellIds) *pOut << nId << ",";
  *pOut << "} " << block.strContent.size() << " bytes";
}

void RecordingSleep(uint32_t nMilliseconds);

// Runs the worker on this thread and delivers its message, as the window thread would.
inline void RunWorker(ServiceApp& app, FakeThreadPort& port) {
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(app.Session().CanStartWorker());
  app.Session().MarkWorkerRunning();
  app.Session().WorkerMain(port);
  ASSERT_FALSE(port.m_arrPosts.empty());
  int64_t nAnswer = 0;
  app.HandleMessage(WM_PROVIDER_READY, port.m_arrPosts.back().first, port.m_arrPosts.back().second,
                    nAnswer);
}

// The published blocks, read the way a client reads them.
inline std::vector<ReadBlock> ReadBlocks(const ServiceApp& app, const MemoryBlocks& memory) {
  std::vector<ReadBlock> arrBlocks;
  for (const std::unique_ptr<SharedBlock>& pBlock : app.Blocks()) {
    const std::string strName = *static_cast<const std::string*>(pBlock->hMapping);
    const std::vector<uint8_t>& arrBytes = memory.m_mapBlocks.at(strName);
    AdBlockView view;
    // EXPECT is needed here, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(DecodeAdBlock(arrBytes.data(), arrBytes.size(), view), ADBLOCK_OK);
    // The mapping holds the header and the content with no spare bytes.
    EXPECT_EQ(arrBytes.size(), SHARED_BLOCK_HEADER_SIZE + view.nContentSize) << strName;
    arrBlocks.push_back(
        {strName,
         {view.arrCellIds, view.arrCellIds + view.nIdCount},
         std::string(reinterpret_cast<const char*>(view.pContent), view.nContentSize)});
  }
  return arrBlocks;
}

class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() : m_App(m_Folder.Path()) {
    rad_standin_reset();
    rad_standin_set_sleep(RecordingSleep);
    m_Port.m_pSession = &m_App.Session();
    m_App.SetPorts(&m_Port, &m_Memory);
    m_Folder.Write("a.png", "\x89PNG image A");
    m_Folder.Write("b.jpg", "\xFF\xD8 image B");
  }
  ~ServiceTest() override {
    rad_standin_reset();
    rad_standin_set_sleep(nullptr);
  }

  // Writes the manifest and builds the cells of the command line.
  void Start(const std::string& strManifest, const std::string& strCommandLine) {
    m_Folder.Write("manifest.txt", strManifest);
    ASSERT_TRUE(m_App.ParseCommandLine(strCommandLine));
    ASSERT_TRUE(m_App.BuildCells());
  }
  // The member hides the free function of the same name, so the call needs the leading colons.
  void RunWorker() { ::RunWorker(m_App, m_Port); }
  int64_t Send(uint32_t nMessage, uint64_t wParam, int64_t lParam = 0) {
    // An odd start value shows whether HandleMessage really wrote the answer.
    int64_t nAnswer = 12345;
    EXPECT_TRUE(m_App.HandleMessage(nMessage, wParam, lParam, nAnswer));
    return nAnswer;
  }
  int64_t Query() { return Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_QUERY); }
  std::vector<ReadBlock> ReadBlocks() const { return ::ReadBlocks(m_App, m_Memory); }

  // The order counts: m_App takes its path from m_Folder, and as the last member it is destroyed
  // first, while the ports it points to still exist.
  RadTestFolder m_Folder;
  FakeThreadPort m_Port;
  MemoryBlocks m_Memory;
  ServiceApp m_App;
};
