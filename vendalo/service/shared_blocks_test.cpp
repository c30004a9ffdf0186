#include "vendalo/service/service_test_fixture.h"

namespace {

// The character after a hex escape must not be a hex digit, or the compiler would read it as part
// of the escape; here P and the space end them.
const std::string IMAGE_A = "\x89PNG image A";
const std::string IMAGE_B = "\xFF\xD8 image B";
// Cell 2 has its own line and any other cell falls back to the default, so cells 1, 2, 3 load A,
// B, A.
const char* MANIFEST_AB = "cell 2 b.jpg 20\ndefault a.png 10\n";

// Both ends are included: Range(101, 132) gives 32 ids, exactly one full block. An nLast of
// UINT32_MAX would never end the loop, because n wraps to 0.
std::vector<uint32_t> Range(uint32_t nFirst, uint32_t nLast) {
  std::vector<uint32_t> arrIds;
  for (uint32_t n = nFirst; n <= nLast; ++n) {
    arrIds.push_back(n);
  }
  return arrIds;
}

TEST_F(ServiceTest, OneBlockPerDistinctImageWithAtMost32Cells) {
  // Ids 101 to 133 make 33 cells, one more than a block lists, so 133 must open a second block
  // with the same image.
  std::string strThirtyThree = "3";
  for (int i = 101; i <= 133; ++i) {
    strThirtyThree += " " + std::to_string(i);
  }
  struct Case {
    const char* szWhat;
    std::string strCommandLine;
    std::vector<ReadBlock> arrExpected;
  } arrCases[] = {
      {"two cells, one image", "3 1 3", {{"sharedata_0", {1, 3}, IMAGE_A}}},
      {"33 cells, one image",
       strThirtyThree,
       {{"sharedata_0", Range(101, 132), IMAGE_A}, {"sharedata_1", {133}, IMAGE_A}}},
      {"A, B, A", "3 1 2 3", {{"sharedata_0", {1, 3}, IMAGE_A}, {"sharedata_1", {2}, IMAGE_B}}},
  };
  m_Folder.Write("manifest.txt", MANIFEST_AB);
  for (const Case& c : arrCases) {
    SCOPED_TRACE(c.szWhat);
    rad_standin_reset();
    ServiceApp app(m_Folder.Path());
    FakeThreadPort port;
    port.m_pSession = &app.Session();
    app.SetPorts(&port, &m_Memory);
    ASSERT_TRUE(app.ParseCommandLine(c.strCommandLine));
    ASSERT_TRUE(app.BuildCells());
    ::RunWorker(app, port);
    EXPECT_EQ(::ReadBlocks(app, m_Memory), c.arrExpected);
    int64_t nAnswer = 0;
    app.HandleMessage(WM_PROVIDER_COMMAND, PROVIDER_CMD_QUERY, 0, nAnswer);
    EXPECT_EQ(nAnswer, int64_t(c.arrExpected.size()));
  }
}

TEST_F(ServiceTest, AReloadPublishesAnewFromBlockZero) {
  Start(MANIFEST_AB, "3 1 2 3");
  RunWorker();
  Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD);
  EXPECT_EQ(ReadBlocks(), (std::vector<ReadBlock>{{"sharedata_0", {1, 3}, IMAGE_A},
                                                  {"sharedata_1", {2}, IMAGE_B}}));
  EXPECT_EQ(m_Memory.m_mapBlocks.size(), 2u) << "the old blocks are released";
  // One free for two loads: the reload gives back the first content, while the second is still
  // held.
  EXPECT_EQ(m_Folder.LogLines("rad_free_content").size(), 1u);
}

TEST_F(ServiceTest, ANameStillInUseIsSkippedAndTheNextBlockTriesItAgain) {
  Start(MANIFEST_AB, "3 1 2 3");
  m_Memory.m_setHeldOnce.insert("sharedata_0");
  RunWorker();
  // A's block could not be made; B takes the name, and the third cell starts A anew.
  EXPECT_EQ(m_Memory.m_arrAttempts,
            (std::vector<std::string>{"sharedata_0", "sharedata_0", "sharedata_1"}));
  EXPECT_EQ(ReadBlocks(),
            (std::vector<ReadBlock>{{"sharedata_0", {2}, IMAGE_B}, {"sharedata_1", {3}, IMAGE_A}}));
  // After the release, cell 1 takes sharedata_0, cell 2 is refused sharedata_1, and cell 3 joins
  // cell 1's block, so no further name is tried and image B stays unpublished.
  m_Memory.m_setHeldOnce.insert("sharedata_1");
  Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD);
  EXPECT_EQ(ReadBlocks(), (std::vector<ReadBlock>{{"sharedata_0", {1, 3}, IMAGE_A}}));
}

TEST_F(ServiceTest, CellsWithoutUsableContentAreNotPublished) {
  m_Folder.Write("huge.png", std::string(MAX_AD_CONTENT_SIZE + 1, 'x'));
  m_Folder.Write("empty.png", "");
  Start(
      "cell 1 huge.png 1\ncell 2 empty.png 2\ncell 3 gone.png 3\ncell 4 a.png 4 0 77\n"
      "cell 5 b.jpg 5\n",
      "3 1 2 3 4 5");
  RunWorker();
  // Cells that fail add no block, so the index does not advance and cell 5 still gets number 0.
  EXPECT_EQ(ReadBlocks(), (std::vector<ReadBlock>{{"sharedata_0", {5}, IMAGE_B}}));
  EXPECT_EQ(Query(), 1);
}

TEST_F(ServiceTest, CellsRejectedAtSelectionAreDroppedUntilTheReload) {
  Start("cell 1 a.png 10 9\ncell 2 b.jpg 20\n", "3 1 2");
  RunWorker();
  ASSERT_EQ(m_App.Session().GetCellCount(), 1);
  EXPECT_EQ(m_App.Session().GetCells()[0].cell_id, 2u);
  Send(WM_PROVIDER_TRACK, 1, 0x00100010);
  EXPECT_TRUE(m_App.Session().GetFlags() & ADS_IMPRESSIONS_PENDING);
  EXPECT_TRUE(m_Folder.LogLines("rad_track_cell").empty());
  Send(WM_PROVIDER_COMMAND, PROVIDER_CMD_RELOAD);
  // The reload rebuilds from the stored command line ids, so selection is asked for both cells
  // again, including the one dropped earlier.
  EXPECT_EQ(m_Folder.LogLines("rad_select_content").back(), "rad_select_content cells=2 -> 0");
}

// Readiness is set whether or not selection and loading succeed; only the query answer tells an
// empty result, 0, from a failure, -1.
TEST_F(ServiceTest, NothingToPublishStillMakesTheServiceReady) {
  struct Case {
    const char* szWhat;
    std::string strManifest;
    int64_t nQuery;
  } arrCases[] = {
      {"every cell rejected", "cell 1 a.png 1 5\ncell 2 a.png 1 5\n", 0},
      {"selection fails", "default a.png 1\nfail select 0x66\n", -1},
      {"loading fails", "default a.png 1\nfail load 0x67\n", -1},
  };
  for (const Case& c : arrCases) {
    SCOPED_TRACE(c.szWhat);
    rad_standin_reset();
    m_Folder.Write("manifest.txt", c.strManifest);
    ServiceApp app(m_Folder.Path());
    FakeThreadPort port;
    port.m_pSession = &app.Session();
    app.SetPorts(&port, &m_Memory);
    ASSERT_TRUE(app.ParseCommandLine("3 1 2"));
    ASSERT_TRUE(app.BuildCells());
    ::RunWorker(app, port);
    EXPECT_TRUE(app.IsReady());
    EXPECT_TRUE(app.Blocks().empty());
    int64_t nAnswer = 0;
    app.HandleMessage(WM_PROVIDER_COMMAND, PROVIDER_CMD_QUERY, 0, nAnswer);
    EXPECT_EQ(nAnswer, c.nQuery);
  }
}

}  // namespace
