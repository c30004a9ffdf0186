/*
 * Tests the two helpers that put named objects into the shared caches. GetNamedResource finds or
 * creates, so its tests look at identity and load order; RegisterNamedItem only records an item
 * that already exists. The fixture works on the process-wide Cache<Resource>, so TearDown must
 * empty it or names would leak into the next test.
 */
#include "engine/base/named_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::string> g_arrReported;
std::vector<std::string> g_arrLoaded;

struct Resource {
  explicit Resource(std::string strName) : m_strName(std::move(strName)) {}
  virtual ~Resource() = default;
  bool Load() {
    g_arrLoaded.push_back(m_strName);
    return true;
  }
  std::string m_strName;
};
struct Texture : Resource {
  using Resource::Resource;
};
struct Effect : Resource {
  using Resource::Resource;
};

Resource* GetTexture(const std::string& strName) {
  return GetNamedResource<Resource, Texture>(strName);
}
// The true asks for a place at the front, ahead of resources stored earlier.
Resource* GetEffect(const std::string& strName) {
  return GetNamedResource<Resource, Effect>(strName, true);
}

class NamedObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The getters allocate with new and hand out plain pointers, so the cache has to be the owner.
    Cache<Resource>::Instance()->SetOwner(true);
    SetCacheRefusalReporter([](const char* szText) { g_arrReported.push_back(szText); });
  }
  void TearDown() override {
    Cache<Resource>::Instance()->Clear();
    SetCacheRefusalReporter(nullptr);
    g_arrReported.clear();
    g_arrLoaded.clear();
  }
};

}  // namespace

TEST_F(NamedObjectsTest, ResourceGetterSharesOneObjectPerName) {
  Resource* pFloor = GetTexture("txtr_room_floor");
  ASSERT_NE(pFloor, nullptr);
  EXPECT_EQ(pFloor->m_strName, "txtr_room_floor");
  EXPECT_EQ(GetTexture("txtr_room_floor"), pFloor);
  // The lookup comes before any TKind is made, so a caller must not assume that the result is an
  // Effect.
  EXPECT_EQ(GetEffect("txtr_room_floor"), pFloor);  // a hit's kind is not compared
  EXPECT_EQ(Cache<Resource>::Instance()->Count(), 1u);
}

TEST_F(NamedObjectsTest, EmptyResourceNameGivesNullAndStoresNothing) {
  EXPECT_EQ(GetTexture(""), nullptr);
  EXPECT_EQ(Cache<Resource>::Instance()->Count(), 0u);
  EXPECT_EQ(g_arrReported, std::vector<std::string>{RESOURCE_ID_UNDEFINED_TEXT});
}

TEST_F(NamedObjectsTest, EffectAskedForAfterTexturesLoadsFirst) {
  GetTexture("txtr_cue1");
  GetTexture("txtr_cue2");
  GetEffect("BoardGames/boardgames_pubhall.fx");
  EXPECT_TRUE(Cache<Resource>::Instance()->ForEach(&Resource::Load));
  EXPECT_EQ(g_arrLoaded, (std::vector<std::string>{"BoardGames/boardgames_pubhall.fx", "txtr_cue1",
                                                   "txtr_cue2"}));
}

TEST_F(NamedObjectsTest, NameWithATakenHashGetsTheFirstObject) {
  Resource* pFirst = GetTexture("abcde");
  // Both names hash to 0x626364C6, so the object returned still carries the name "abcde".
  EXPECT_EQ(GetTexture("ebcda"), pFirst);
}

TEST(NamedItems, ItemsAreRegisteredUnderNonEmptyNamesAndReturnedEvenWhenRefused) {
  // A type local to this test gets a Cache instance of its own, apart from the fixture's.
  struct Item {};
  std::vector<std::unique_ptr<Item>> arrTree;  // stands for the scene tree, their owner
  auto makeItem = [&](const std::string& strName) {
    arrTree.push_back(std::make_unique<Item>());
    // Growing the vector moves the unique_ptrs, not the items, so registered pointers stay valid.
    return RegisterNamedItem(arrTree.back().get(), strName);
  };
  Item* pFirst = makeItem("GroupRenderLegReflect");
  Item* pSecond = makeItem("GroupRenderLegReflect");
  Item* pUnnamed = makeItem("");
  EXPECT_NE(pSecond, pFirst);  // a new item every time
  EXPECT_NE(pUnnamed, nullptr);
  EXPECT_EQ(Cache<Item>::Instance()->Find("GroupRenderLegReflect"), pFirst);
  EXPECT_EQ(Cache<Item>::Instance()->Count(), 1u);
  // Must run before arrTree frees the items the cache points to.
  Cache<Item>::Instance()->Clear();
}
