/*
 * Checks the cell list parser and the advertiser against a scripted link that keeps everything in
 * memory. Each test sets the fake's public fields, lets Init read them, and then compares what the
 * advertiser answers with the calls the fake recorded. The board tests share a fixture that also
 * supplies meshes and camera frames, so that coverage, angle and time can be worked out by hand.
 */
#include "engine/advertiser/advertiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "engine/adblock/ad_block.h"
#include "engine/adblock/ad_link_protocol.h"
#include "engine/advertiser/ad_link_port.h"
#include "engine/resources/stub_render_resource.h"

namespace {

using Thing = StubRenderResource;

// The count is passed apart from the records, so a list can claim more cells than it holds. Each
// record takes 8 bytes: the id in four, then group and kind in two each.
std::vector<uint8_t> CellList(std::initializer_list<AdCellInfo> cells, uint32_t nCount) {
  std::vector<uint8_t> bytes(4);
  std::memcpy(bytes.data(), &nCount, 4);
  for (const AdCellInfo& c : cells) {
    uint8_t record[8];
    std::memcpy(record, &c.nCellId, 4);
    std::memcpy(record + 4, &c.nGroup, 2);
    std::memcpy(record + 6, &c.nKind, 2);
    bytes.insert(bytes.end(), record, record + 8);
  }
  return bytes;
}

// Needs at least one id: the first goes into the encoding, the others are added to the finished
// block.
std::vector<uint8_t> Block(std::initializer_list<uint32_t> ids) {
  const uint8_t image[4] = {1, 2, 3, 4};
  std::vector<uint8_t> block(AdBlockSize(sizeof image));
  EncodeAdBlock(block.data(), block.size(), *ids.begin(), image, sizeof image);
  for (auto it = ids.begin() + 1; it != ids.end(); ++it) AddAdBlockCell(block.data(), *it);
  return block;
}

// With bIndicesRead false the indices are still handed over, but the read reports failure.
struct Mesh {
  std::vector<Vec3> arrPositions;
  std::vector<uint16_t> arrIndices;
  bool bIndicesRead = true;
};

class FakeAdLink : public AdLinkPort {
 public:
  // Fills the bytes even when it reports no list, so Init has to go by the result.
  bool ReadCellList(std::vector<uint8_t>& arrBytes) override {
    arrBytes = m_arrList;
    return m_bHasList;
  }
  bool FindProvider() override {
    ++m_nLookups;
    return m_bHasProvider;
  }
  // Records the command before reporting failure, and sets the answer in both cases. A failing
  // query with answer 2 must therefore still count as failed.
  bool SendCommand(uint32_t nCommand, int32_t& nAnswer) override {
    m_arrCommands.push_back(nCommand);
    nAnswer = m_nQueryAnswer;
    return !m_bCommandsFail;
  }
  bool SendTrack(uint32_t nCellId, uint32_t nPacked) override {
    m_arrTracks.emplace_back(nCellId, nPacked);
    return true;
  }
  bool VisitBlock(int nIndex,
                  const std::function<void(const uint8_t*, uint64_t)>& fnRead) override {
    // Noted before the lookup, so the index that ends the mapping shows up in the record as well.
    m_arrVisited.push_back(nIndex);
    auto it = m_mapBlocks.find(nIndex);
    if (it == m_mapBlocks.end()) return false;
    fnRead(it->second.data(), it->second.size());
    return true;
  }
  RenderResource* GetBlockTexture(const std::string& strName) override {
    // One texture is kept per name, which makes pointers comparable: cells of the same block must
    // give the same one.
    auto& p = m_mapTextures[strName];
    if (!p) p = std::make_unique<Thing>(strName);
    return p.get();
  }
  bool ReadVertices(RenderResource& mesh, size_t nMax, std::vector<Vec3>& arrPositions) override {
    // The mesh is looked up by its resource's name, and at() throws for a name that was not
    // registered.
    const Mesh& m = m_mapMeshes.at(mesh.GetName());
    arrPositions.assign(m.arrPositions.begin(),
                        m.arrPositions.begin() + std::min(nMax, m.arrPositions.size()));
    return true;
  }
  bool ReadIndices(RenderResource& mesh, size_t nMax, std::vector<uint16_t>& arrIndices) override {
    const Mesh& m = m_mapMeshes.at(mesh.GetName());
    arrIndices.assign(m.arrIndices.begin(),
                      m.arrIndices.begin() + std::min(nMax, m.arrIndices.size()));
    return m.bIndicesRead;
  }
  uint32_t TickCount() override { return m_nTick; }

  bool m_bHasList = true, m_bHasProvider = true, m_bCommandsFail = false;
  std::vector<uint8_t> m_arrList =
      CellList({{1, 3, 1}, {2, 3, 1}, {5, 3, 1}, {9, 2, 2}, {12, 2, 2}, {11, 2, 2}}, 6);
  int32_t m_nQueryAnswer = 2;
  int m_nLookups = 0;
  std::vector<uint32_t> m_arrCommands;
  std::vector<std::pair<uint32_t, uint32_t>> m_arrTracks;
  std::vector<int> m_arrVisited;
  // Cell 5 is in the list but in neither block, so it can be bound although it has no texture.
  std::map<int, std::vector<uint8_t>> m_mapBlocks = {{0, Block({1, 2})}, {1, Block({9, 12, 11})}};
  std::map<std::string, std::unique_ptr<Thing>> m_mapTextures;
  std::map<std::string, Mesh> m_mapMeshes;
  // Starts above 0, since a stretch tick of 0 stands for no running stretch.
  uint32_t m_nTick = 1000;
};

// Two records after the count make 20 bytes. The claimed 1000 is cut to the 2 that fit, one byte
// less leaves 1, and 3 bytes do not even hold the count.
TEST(AdCellList, OnlyRecordsWhollyInsideTheMappingAreRead) {
  std::vector<uint8_t> bytes = CellList({{7, 1, 2}, {8, 3, 4}}, 1000);
  EXPECT_EQ(ParseAdCellList(bytes.data(), bytes.size()).size(), 2u);
  EXPECT_EQ(ParseAdCellList(bytes.data(), bytes.size() - 1).size(), 1u);
  EXPECT_EQ(ParseAdCellList(bytes.data(), 3).size(), 0u);
  std::vector<AdCellInfo> cells = ParseAdCellList(bytes.data(), bytes.size());
  EXPECT_EQ(cells[1].nCellId, 8u);
  EXPECT_EQ(cells[1].nGroup, 3u);
  EXPECT_EQ(cells[1].nKind, 4u);
}

TEST(AdvertiserInit, WithoutAListThereIsNoLookupNoMessageAndStatisticsOne) {
  FakeAdLink link;
  link.m_bHasList = false;
  Advertiser ads;
  ads.Init(link);
  ads.RequestReload();
  EXPECT_EQ(link.m_nLookups, 0);
  EXPECT_TRUE(link.m_arrCommands.empty());
  std::vector<uint32_t> arrStatistics;
  ads.GetStatistics(arrStatistics);
  EXPECT_EQ(arrStatistics, std::vector<uint32_t>{1});
}

TEST(AdvertiserInit, LinkStaysDownWhenTheServiceIsMissingLoadingOrFailing) {
  struct Case {
    bool bProvider, bFail;
    int32_t nAnswer;
  };
  // In order: no window, still loading, a negative answer, and a send that fails despite a good
  // answer.
  for (Case c :
       {Case{false, false, 2}, Case{true, false, 0}, Case{true, false, -1}, Case{true, true, 2}}) {
    FakeAdLink link;
    link.m_bHasProvider = c.bProvider;
    link.m_bCommandsFail = c.bFail;
    link.m_nQueryAnswer = c.nAnswer;
    Advertiser ads;
    ads.Init(link);
    EXPECT_FALSE(ads.IsConnected());
    EXPECT_TRUE(link.m_arrVisited.empty());
    EXPECT_EQ(ads.BindBoardCells(3, 1, 1), 0u);
    // Removes the query that Init may have sent, so that only a reload getting through could fill
    // the list again.
    link.m_arrCommands.clear();
    ads.RequestReload();
    EXPECT_TRUE(link.m_arrCommands.empty());
  }
}

TEST(AdvertiserInit, BlocksGiveTheirCellsATextureUpToTheFirstThatDoesNotOpen) {
  FakeAdLink link;
  link.m_nQueryAnswer = 2000000000;  // from another process: capped
  link.m_mapBlocks[3] = Block({5});  // after the gap at 2, never read
  Advertiser ads;
  ads.Init(link);
  EXPECT_TRUE(ads.IsConnected());
  // The share count is the capped answer, not the number of blocks that opened, which is two here.
  EXPECT_EQ(ads.GetShareCount(), MAX_AD_BLOCKS);
  EXPECT_EQ(link.m_arrVisited, (std::vector<int>{0, 1, 2}));
  ASSERT_NE(ads.FindCell(1), nullptr);
  EXPECT_EQ(ads.FindCell(1)->GetName(), "mem:sharedata_0");
  EXPECT_EQ(ads.FindCell(2), ads.FindCell(1));
  EXPECT_EQ(ads.FindCell(11)->GetName(), "mem:sharedata_1");
  EXPECT_EQ(ads.FindCell(5), nullptr);
  EXPECT_EQ(link.m_arrCommands, std::vector<uint32_t>{PROVIDER_CMD_QUERY});
}

TEST(AdvertiserBinding, PreferredCellWhenFreeElseTheFirstFreeOfGroupAndKind) {
  FakeAdLink link;
  Advertiser ads;
  ads.Init(link);
  struct Case {
    uint16_t nGroup, nKind;
    uint32_t nPreferred, nCell;
  };
  // The cases build on each other, as each bound cell stays taken. Once 5 and 1 are gone, the
  // unlisted 7 yields 2, and the next request for that group finds nothing and gets 0. Group 1 has
  // no cells at all.
  const Case arrCases[] = {{3, 1, 5, 5},  {3, 1, 5, 1},   {3, 1, 7, 2},
                           {3, 1, 1, 0},  {2, 2, 12, 12}, {2, 2, 11, 11},
                           {2, 2, 10, 9}, {2, 2, 9, 0},   {1, 1, 1, 0}};
  for (const Case& c : arrCases)
    EXPECT_EQ(ads.BindBoardCells(c.nGroup, c.nKind, c.nPreferred), c.nCell)
        << c.nGroup << "/" << c.nPreferred;
  std::vector<uint32_t> arrStatistics;
  ads.GetStatistics(arrStatistics);
  // One status number and a 0 ms entry for each of the six cells bound above.
  EXPECT_EQ(arrStatistics, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0}));
}

// The link is declared before the advertiser and so is destroyed after it, which keeps the
// advertiser's port pointer valid for its whole life.
struct AdBoardsFixture : ::testing::Test {
  void SetUp() override {
    ads.Init(link);
    // Cell 1 (kind 1) and cell 9 (kind 2) on two boards; a third board has no face.
    nCellSmall = ads.BindBoardCells(3, 1, 1);
    nCellBig = ads.BindBoardCells(2, 2, 9);
  }
  void AddBoard(const std::string& strName, Mesh mesh, uint32_t nCell) {
    // Registered under the same name as the resource, because the fake finds the mesh by that name
    // when Start reads the face.
    link.m_mapMeshes[strName] = std::move(mesh);
    auto& p = m_arrMeshes.emplace_back(std::make_unique<Thing>(strName));
    ads.AddBoard(p.get(), nCell);
  }
  // Two triangles share the diagonal from corner 0 to corner 2. Their winding makes the normal
  // point to negative z, where Frame(0) puts the eye.
  static Mesh Square(float s, float z = 0.5f) {
    return {{{-s, -s, z}, {-s, s, z}, {s, s, z}, {s, -s, z}}, {0, 1, 2, 0, 2, 3}};
  }
  AdFrame Frame(float fDegrees) {
    AdFrame frame;
    frame.bShown = true;
    float r = fDegrees / 57.29577951308232f;
    // Moves the eye on a unit circle, so the angle to the square's normal equals fDegrees. The
    // matrices stay at their defaults, and a square of half side 0.1 is expected to cover 0.2 / 2
    // of the screen each way, or 1 %.
    frame.eye = {std::sin(r), 0, -std::cos(r)};
    return frame;
  }
  FakeAdLink link;
  Advertiser ads;
  uint32_t nCellSmall = 0, nCellBig = 0;
  std::vector<std::unique_ptr<Thing>> m_arrMeshes;
};

TEST_F(AdBoardsFixture, BoardsWhoseIndicesNameMissingCornersStayUnbound) {
  AddBoard("good", Square(0.1f), 1);
  AddBoard("index4", {Square(0.1f).arrPositions, {0, 1, 2, 0, 2, 4}}, 1);
  AddBoard("threecorners", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}}, 1);
  AddBoard("oneface", {Square(0.1f).arrPositions, {0, 1, 2}}, 1);
  Mesh locked = Square(0.1f);
  locked.bIndicesRead = false;
  AddBoard("locked", locked, 1);
  ads.AddBoard(nullptr, 1);
  ads.Start(100.0f, -1000.0f, -800.0f);
  const auto& boards = ads.GetBoards();
  std::vector<bool> arrBound;
  for (const auto& p : boards) arrBound.push_back(p->bBound);
  // Index 4 is out of range for four corners, and index 3 for three. The board with a single
  // triangle still binds, while the failed index read and the null mesh do not.
  EXPECT_EQ(arrBound, (std::vector<bool>{true, false, false, true, false, false}));
  // Corner 0 is (-0.1, -0.1, 0.5) moved by the offsets given to Start: 100 - 0.1 = 99.9.
  EXPECT_FLOAT_EQ(boards[0]->arrCorners[0].x, 99.9f);
  EXPECT_FLOAT_EQ(boards[0]->arrCorners[0].y, -1000.1f);
  EXPECT_FLOAT_EQ(boards[0]->arrCorners[0].z, -799.5f);
  EXPECT_FLOAT_EQ(boards[0]->normal.z, -1.0f);
}

TEST_F(AdBoardsFixture, TrackMessagesCarryCoverageAndAngleAndEndWithOneZero) {
  AddBoard("small", Square(0.1f), nCellSmall);
  ads.Start(0, 0, 0);
  ads.Update(Frame(30.0f));
  ASSERT_EQ(link.m_arrTracks.size(), 1u);
  EXPECT_EQ(link.m_arrTracks[0].first, nCellSmall);
  // The high half holds the angle in hundredths of a degree, the low half the coverage in
  // hundredths of a percent.
  EXPECT_EQ(link.m_arrTracks[0].second >> 16, 3000u);
  EXPECT_NEAR(static_cast<double>(link.m_arrTracks[0].second & 0xFFFF), 100.0, 1.0);
  AdFrame hidden = Frame(30.0f);
  hidden.bShown = false;
  ads.Update(hidden);
  ads.Update(hidden);
  // At 95 degrees the board faces away. It was already out of view, so after the first hidden
  // frame's zero nothing more is sent.
  ads.Update(Frame(95.0f));
  ASSERT_EQ(link.m_arrTracks.size(), 2u);
  EXPECT_EQ(link.m_arrTracks[1].second, 0u);
  ads.Update(Frame(0.0f));
  EXPECT_EQ(link.m_arrTracks.size(), 3u);
}

TEST_F(AdBoardsFixture, SeenTimeCountsByKindThresholdAndAngleInAscendingCellOrder) {
  AddBoard("big", Square(0.1f, 0.5f), nCellBig);      // kind 2: 1 % is not enough
  AddBoard("small", Square(0.1f, 0.4f), nCellSmall);  // kind 1: 1 % counts
  ads.Start(0, 0, 0);
  const float arrAngles[] = {0.0f, 0.0f, 0.0f, 85.0f, 85.0f, 10.0f, 10.0f};
  for (float fDegrees : arrAngles) {
    ads.Update(Frame(fDegrees));
    // Advances after the update, so the frames see ticks 1000, 1100, 1200 and so on.
    link.m_nTick += 100;
  }
  // Frames 1-3 count 200 ms; at 85 degrees the stretch ends; frames 6-7 count 100 ms more.
  std::vector<uint32_t> arrStatistics;
  ads.GetStatistics(arrStatistics);
  ASSERT_LT(nCellSmall, nCellBig);
  // Status 0, then cell 1 with 200 + 100 ms, then cell 9, whose 1 % stays below the 2 % its kind
  // needs.
  EXPECT_EQ(arrStatistics, (std::vector<uint32_t>{0, 300, 0}));
  // Two boards in seven frames.
  EXPECT_EQ(link.m_arrTracks.size(), 14u);  // at 85 degrees the boards are still tracked
}

}  // namespace
