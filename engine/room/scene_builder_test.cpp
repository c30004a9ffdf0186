/*
 * Builds the room through fake resources and ads but with the real clipper and scene tree, then
 * reads back the items, textures, matrices and clip entries that came out. The fixture connects
 * the fakes to a room context and calls BuildScene; the tests then look at children by index, so
 * the order of the object table matters here. The item cache is shared by the process, so each
 * tree is taken down together with it. The random tests need no room: they feed chosen values of r
 * to the pure functions.
 */
#include "engine/room/scene_builder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/advertiser/ad_board_binder.h"
#include "engine/base/cache.h"
#include "engine/clipper/render_clipper.h"
#include "engine/resources/stub_render_resource.h"
#include "engine/scene/render_item.h"

namespace {

using NamedThing = StubRenderResource;

class FakeResources : public RoomResources {
 public:
  // Meshes, textures and effects share one map, so asking twice for a name gives the same pointer.
  // The map owns the records, and the items hold plain pointers into it.
  RenderResource* Get(const std::string& strName) {
    auto& p = m_mapThings[strName];
    if (!p) p = std::make_unique<NamedThing>(strName);
    return p.get();
  }
  RenderResource* GetMesh(const std::string& strName) override { return Get(strName); }
  RenderResource* GetTexture(const std::string& strName) override {
    // The order of the requests is kept so a test can compare the first ones with the preload
    // list.
    m_arrTextureCalls.push_back(strName);
    return Get(strName);
  }
  RenderResource* GetEffect(const std::string& strName) override { return Get(strName); }
  void SetCurrentEffect(RenderResource* pEffect) override { m_pEffect = pEffect; }
  std::map<std::string, std::unique_ptr<NamedThing>> m_mapThings;
  std::vector<std::string> m_arrTextureCalls;
  RenderResource* m_pEffect = nullptr;
};

// Gives cell 100 + preferred id; only cells 101 and 111 have an image.
class FakeAds : public AdBoardBinder {
 public:
  uint32_t BindBoardCells(uint16_t nGroup, uint16_t nKind, uint32_t nPreferred) override {
    // Packs the three arguments into one decimal number: group 3, kind 1, preferred cell 1 gives
    // 31001. It stays readable while the kind is below 10 and the preferred cell below 1000.
    m_arrAsked.push_back(nGroup * 10000 + nKind * 1000 + nPreferred);
    return 100 + nPreferred;
  }
  RenderResource* FindCell(uint32_t nCell) override {
    // The null result for other cells sends BindAdImage down its stock-texture path, so one build
    // covers both outcomes.
    return nCell == 101 || nCell == 111
               ? m_pResources->Get("mem:sharedata_" + std::to_string(nCell))
               : nullptr;
  }
  void AddBoard(RenderResource* pMesh, uint32_t nCell) override {
    m_arrBoards.emplace_back(pMesh->GetName(), nCell);
  }
  // Must be set before a build, as FindCell reads it for the two cells with an image; Build does
  // so.
  FakeResources* m_pResources = nullptr;
  std::vector<uint32_t> m_arrAsked;
  std::vector<std::pair<std::string, uint32_t>> m_arrBoards;
};

struct SceneFixture : ::testing::Test {
  // Adds a room to whatever pRoot already holds. It leaves context.nPosterSet alone, so a test may
  // choose the set beforehand.
  void Build(RoomVariant eRoom, int32_t nRoomType = 0) {
    ads.m_pResources = &resources;
    // The centre and the offsets differ clearly, so a z of 340 shows the podium placement and
    // -1000 the room placement.
    context.Site = {eRoom, 120.0f, 340.0f, -1000.0f, -1000.0f};
    context.pResources = &resources;
    context.pAds = &ads;
    context.pClipper = &clipper;
    context.pRoot = pRoot;
    // Notes how many children exist at the moment of the call, which proves the room was complete
    // before the game view was built.
    context.fnBuildGameView = [this] { nChildrenAtGameView = pRoot->GetChildren().size(); };
    builder.BuildScene(nRoomType, context);
  }
  // Clearing the cache as well keeps a later test from finding this tree's items by name.
  void TearDown() override {
    pRoot->DestroyTree();
    Cache<RenderItem>::Instance()->Clear();
  }
  // Null for a child that is not a mesh item, such as the leg-reflection group at index 1, so
  // loops over all children must check it.
  RenderMeshItem* Child(size_t i) { return dynamic_cast<RenderMeshItem*>(pRoot->GetChildren()[i]); }
  FakeResources resources;
  FakeAds ads;
  RenderClipper clipper;
  RenderGroup* pRoot = new RenderGroup;
  SceneBuilder builder;
  RoomContext context;
  size_t nChildrenAtGameView = 0;
};

TEST_F(SceneFixture, BuildsTheRoomItemsTheGroupAndTheClipItemsBeforeTheGameView) {
  Build(ROOM_BOARD_GAMES);
  // One child per table object plus the leg-reflection group: 137 + 1 = 138.
  ASSERT_EQ(pRoot->GetChildren().size(), ROOM_OBJECT_COUNT + 1);
  EXPECT_EQ(nChildrenAtGameView, ROOM_OBJECT_COUNT + 1);
  EXPECT_EQ(Child(1), nullptr);  // the leg-reflection group follows the podium top
  EXPECT_EQ(Cache<RenderItem>::Instance()->Find(LEG_REFLECT_GROUP), pRoot->GetChildren()[1]);
  EXPECT_EQ(clipper.GetItems().size(), 136u);
  for (const auto& clip : clipper.GetItems()) EXPECT_NE(clip.pItem, Child(3));  // the floor
  // The second object of the table, moved from index 1 to 2 by the group.
  RenderMeshItem* pSide = Child(2);
  EXPECT_EQ(pSide->m_pMesh->GetName(), "Room_PubHall/Podium_side_9ft");
  EXPECT_EQ(pSide->m_nSubsets, 33u);
  EXPECT_EQ(pSide->m_strTechnique, "RenderPodiumSide");
  EXPECT_EQ(pSide->m_nEffectFlags, 2u);
  ASSERT_EQ(pSide->m_arrTextures.size(), 2u);
  EXPECT_EQ(pSide->m_arrTextures[1]->GetName(), "txtr_wood_01");
  EXPECT_FLOAT_EQ(pSide->m_matWorld.m[14], 340.0f);       // podium: at the board's z
  EXPECT_FLOAT_EQ(Child(5)->m_matWorld.m[14], -1000.0f);  // the ceiling stands at the room's depth
  EXPECT_EQ(resources.m_pEffect->GetName(), "BoardGames/boardgames_pubhall.fx");
  // BuildRoom asks for the preload textures before it makes any object, so they must be the first
  // calls, in list order.
  std::vector<std::string> arrFirst(
      resources.m_arrTextureCalls.begin(),
      resources.m_arrTextureCalls.begin() + RoomPreloadTextures().size());
  EXPECT_EQ(arrFirst, RoomPreloadTextures());
}

TEST_F(SceneFixture, BackgammonTakesItsEffectAndPodiumTop) {
  Build(ROOM_BACKGAMMON);
  EXPECT_EQ(resources.m_pEffect->GetName(), "Backgammon/backgammon_pubhall.fx");
  EXPECT_EQ(Child(0)->m_pMesh->GetName(), "Backgammon/Podium_top_backgammon");
}

TEST_F(SceneFixture, BoardsWithAnImageShowItAndRegisterTheirDummyFace) {
  Build(ROOM_BOARD_GAMES);
  // The order is that of the object table, which is why 22012 comes before 22011. Preferred cells
  // 1 and 11 become cells 101 and 111, the two with an image.
  EXPECT_EQ(ads.m_arrAsked, (std::vector<uint32_t>{31001, 31002, 31003, 31004, 31005, 31006, 31007,
                                                   31008, 22009, 22010, 22012, 22011}));
  EXPECT_EQ(ads.m_arrBoards, (std::vector<std::pair<std::string, uint32_t>>{
                                 {"Room_PubHall/Dummy_Adv_Logo_4x1_01", 101},
                                 {"Room_PubHall/Dummy_Adv_Board_2x1_04", 111}}));
  // Maps each mesh name to its subset 0 texture. A name that was not built reads as an empty
  // string below and fails the comparison.
  std::map<std::string, std::string> mapSubset0;
  for (size_t i = 0; i < pRoot->GetChildren().size(); ++i)
    if (RenderMeshItem* p = Child(i); p && !p->m_arrTextures.empty() && p->m_arrTextures[0])
      mapSubset0[p->m_pMesh->GetName()] = p->m_arrTextures[0]->GetName();
  EXPECT_EQ(mapSubset0["Room_PubHall/Adv_Logo_4x1_01"], "mem:sharedata_101");
  EXPECT_EQ(mapSubset0["Room_PubHall/Adv_Logo_4x1_02"], "txtr_logo_quorvel_4x1");
  EXPECT_EQ(mapSubset0["Room_PubHall/Adv_Board_2x1_04"], "mem:sharedata_111");
  EXPECT_EQ(mapSubset0["Room_PubHall/Adv_Board_2x1_03"], "txtr_poster_2x1_03");
}

TEST_F(SceneFixture, ChosenPosterSetShowsOnTheSmallBoards) {
  // Both sets begin with the same poster, so only the last three names tell them apart.
  const std::vector<std::string> arrSets[] = {
      {"txtr_poster_1x1_01", "txtr_poster_1x1_02", "txtr_poster_1x1_03", "txtr_poster_1x1_04"},
      {"txtr_poster_1x1_01", "txtr_poster_1x1_05", "txtr_poster_1x1_06", "txtr_poster_1x1_07"}};
  // Each round needs an empty tree, or the second would also collect the first round's posters.
  // The names are copied before the tree goes, and the last new root is left for TearDown.
  for (int nSet : {0, 1}) {
    context.nPosterSet = nSet;
    Build(ROOM_BOARD_GAMES);
    std::vector<std::string> arrPosters;
    for (size_t i = 0; i < pRoot->GetChildren().size(); ++i)
      if (RenderMeshItem* p = Child(i);
          p && p->m_pMesh->GetName().find("Adv_Board_1x1_") != std::string::npos)
        arrPosters.push_back(p->m_arrTextures[0]->GetName());
    pRoot->DestroyTree();
    Cache<RenderItem>::Instance()->Clear();
    pRoot = new RenderGroup;
    EXPECT_EQ(arrPosters, arrSets[nSet]);
  }
  // "01" fails because the second character must end the text, and "-1" because of its first
  // character, not because it is read as a number.
  for (const char* szText : {"", "2", "01", "-1", "x"})
    EXPECT_EQ(PosterSetOf(szText), -1) << szText;
  EXPECT_EQ(PosterSetOf(nullptr), -1);
  EXPECT_EQ(PosterSetOf("0"), 0);
  EXPECT_EQ(PosterSetOf("1"), 1);
}

// One line per item of the tree from item nFirst on: what it draws, how and where.
std::vector<std::string> DescribeItems(const RenderGroup& root, size_t nFirst, size_t nCount) {
  // The range must lie within the root's children; it is not checked here.
  std::vector<std::string> arrLines;
  for (size_t i = nFirst; i < nFirst + nCount; ++i) {
    const RenderItem* pItem = root.GetChildren()[i];
    const auto* pMesh = dynamic_cast<const RenderMeshItem*>(pItem);
    std::string str =
        pMesh ? pMesh->m_pMesh->GetName() + " " + std::to_string(pMesh->m_nSubsets) : "group";
    str += " " + pItem->m_strTechnique + " " + std::to_string(pItem->m_nEffectFlags);
    // An empty slot prints as "-", so a texture that moved to another subset changes the line.
    for (const RenderResource* pTexture : pItem->m_arrTextures)
      str += " " + (pTexture ? pTexture->GetName() : "-");
    // to_string gives six decimals, so smaller differences between matrices do not show.
    for (float f : pItem->m_matWorld.m) str += " " + std::to_string(f);
    arrLines.push_back(str);
  }
  return arrLines;
}

TEST_F(SceneFixture, EveryRoomTypeBuildsTheSameRoom) {
  // nPosterSet stays -1 here, so the set is drawn from rand(); the same seed before every build
  // repeats the draw.
  std::srand(1);  // the same poster set each time
  Build(ROOM_BOARD_GAMES, 7);
  EXPECT_EQ(builder.GetRoomType(), 0);
  const size_t nPerBuild = pRoot->GetChildren().size();
  const std::vector<std::string> arrFirst = DescribeItems(*pRoot, 0, nPerBuild);
  // Later builds append to the same root, so this is the index where the next room starts.
  size_t nBuilt = nPerBuild;
  for (int32_t nType : {0, 1, 2, 255}) {
    std::srand(1);
    // Called directly because the first Build has already filled the context.
    builder.BuildScene(nType, context);
    EXPECT_EQ(builder.GetRoomType(), 0) << nType;
    ASSERT_EQ(pRoot->GetChildren().size(), nBuilt + nPerBuild) << nType;
    EXPECT_EQ(DescribeItems(*pRoot, nBuilt, nPerBuild), arrFirst) << "room type " << nType;
    EXPECT_EQ(resources.m_pEffect->GetName(), "BoardGames/boardgames_pubhall.fx") << nType;
    nBuilt += nPerBuild;
  }
  // The clipper gathers entries over all builds: 5 * 136 = 680.
  EXPECT_EQ(clipper.GetItems().size(), 5 * 136u);
}

TEST(SceneBuilderRandom, RandomIntZeroOneGivesOneHalfAsOften) {
  int arrCounts[2] = {0, 0};
  for (int r = 0; r <= 32767; ++r) {
    int n = SceneBuilder::RandomIntOf(r, 0, 1);
    ASSERT_TRUE(n == 0 || n == 1) << r;
    EXPECT_EQ(n, r >= 21845 ? 1 : 0) << r;
    ++arrCounts[n];
  }
  EXPECT_EQ(arrCounts[0], 21845);
  EXPECT_EQ(arrCounts[1], 10923);
}

// Both ends can be reached: r = 32767 gives -2 + 8 = 6. Since a high of 0 is replaced by FLT_MAX,
// a range cannot end at 0; r = 1 then already gives about 1e34.
TEST(SceneBuilderRandom, RandomFloatSpansTheRangeAndZeroHighMeansTheLargestFloat) {
  EXPECT_FLOAT_EQ(SceneBuilder::RandomFloatOf(0, -2.0f, 6.0f), -2.0f);
  EXPECT_FLOAT_EQ(SceneBuilder::RandomFloatOf(32767, -2.0f, 6.0f), 6.0f);
  EXPECT_EQ(SceneBuilder::RandomFloatOf(32767, 0.0f, 0.0f), FLT_MAX);
  EXPECT_GT(SceneBuilder::RandomFloatOf(1, 0.0f, 0.0f), 1e30f);
  float fOut = 0;
  // The value comes from rand(), so only its range and its copy in fOut can be checked.
  float fValue = SceneBuilder::RandomFloat(fOut, 1.0f, 2.0f);
  EXPECT_EQ(fOut, fValue);
  EXPECT_TRUE(fValue >= 1.0f && fValue <= 2.0f);
}

}  // namespace
