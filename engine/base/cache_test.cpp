/*
 * Exercises the rules of a name-keyed object cache: which stores it refuses and how it reports
 * them, the order of ForEach, and when stored objects are deleted. Items log their visits and
 * destructions, and the fixture's reporter logs refusal texts, all into globals that SetUp resets,
 * so tests can compare whole sequences. The last test works on the process-wide instance without
 * the fixture and must empty it itself.
 */
#include "engine/base/cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_arrReported;
std::vector<std::string> g_arrVisited;
int g_nDestroyed = 0;

struct Item {
  explicit Item(std::string strName, bool bResult = true)
      : m_strName(std::move(strName)), m_bResult(bResult) {}
  virtual ~Item() { ++g_nDestroyed; }
  bool Visit() {
    // Logged before the result is returned, so an item that answers false still appears in the
    // list.
    g_arrVisited.push_back(m_strName);
    return m_bResult;
  }
  std::string m_strName;
  bool m_bResult;
};

class CacheTest : public testing::Test {
 protected:
  void SetUp() override {
    g_arrReported.clear();
    g_arrVisited.clear();
    g_nDestroyed = 0;
    SetCacheRefusalReporter([](const char* szText) { g_arrReported.push_back(szText); });
  }
  void TearDown() override { SetCacheRefusalReporter(nullptr); }

  Cache<Item> m_Cache;
};

}  // namespace

TEST_F(CacheTest, RefusesNullRepeatedPointerAndTakenHash) {
  // These die before the fixture's m_Cache does, which works only because a cache does not own its
  // objects unless told to.
  Item first("first"), second("second");
  ASSERT_TRUE(m_Cache.Store(&first, "txtr_a"));

  EXPECT_FALSE(m_Cache.Store(nullptr, "txtr_b"));
  EXPECT_FALSE(m_Cache.Store(&first, "txtr_b"));   // same object, other name
  EXPECT_FALSE(m_Cache.Store(&second, "txtr_a"));  // same name
  // Earlier refusals left no trace: "txtr_b" is still free and second still counts as unstored.
  EXPECT_TRUE(m_Cache.Store(&second, "txtr_b"));
  EXPECT_FALSE(m_Cache.Store(&second, "txtr_c"));
  EXPECT_EQ(g_arrReported,
            (std::vector<std::string>{CACHE_NULL_POINTER_TEXT, CACHE_POINTER_STORED_TEXT,
                                      CACHE_ID_DUPLICATED_TEXT, CACHE_POINTER_STORED_TEXT}));
  EXPECT_EQ(m_Cache.Count(), 2u);
  EXPECT_EQ(m_Cache.Find("txtr_a"), &first);
  EXPECT_EQ(m_Cache.Find("txtr_b"), &second);
  EXPECT_EQ(m_Cache.Find("txtr_c"), nullptr);
}

TEST_F(CacheTest, SecondNameWithTheSameHashIsRefusedAndFindsTheFirstObject) {
  // Five letters: the first is rotated round onto the last, so swapping them keeps the hash.
  ASSERT_EQ(NameHash::OfString("abcde"), NameHash::OfString("ebcda"));
  Item first("first"), second("second");
  ASSERT_TRUE(m_Cache.Store(&first, "abcde"));
  EXPECT_FALSE(m_Cache.Store(&second, "ebcda"));
  EXPECT_EQ(g_arrReported, std::vector<std::string>{CACHE_ID_DUPLICATED_TEXT});
  // Lookup goes by hash alone. Both names end at 0x626364C6: 0x62636461 + 0x65 for "abcde",
  // 0x62636465 + 0x61 for "ebcda".
  EXPECT_EQ(m_Cache.Find("ebcda"), &first);
  EXPECT_EQ(m_Cache.Count(), 1u);
}

TEST_F(CacheTest, ObjectStoredAtFrontIsVisitedFirst) {
  Item texture1("texture1"), texture2("texture2"), effect("effect");
  m_Cache.Store(&texture1, "txtr_1");
  m_Cache.Store(&texture2, "txtr_2");
  m_Cache.Store(&effect, "room.fx", true);
  EXPECT_TRUE(m_Cache.ForEach(&Item::Visit));
  EXPECT_EQ(g_arrVisited, (std::vector<std::string>{"effect", "texture1", "texture2"}));
}

TEST_F(CacheTest, ForEachStopsAfterTheFirstFalse) {
  Item a("a"), b("b"), c("c", false), d("d");
  for (Item* p : {&a, &b, &c, &d}) m_Cache.Store(p, p->m_strName);
  EXPECT_FALSE(m_Cache.ForEach(&Item::Visit));
  EXPECT_EQ(g_arrVisited, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CacheTest, ForEachOnAnEmptyCacheSucceeds) { EXPECT_TRUE(m_Cache.ForEach(&Item::Visit)); }

TEST_F(CacheTest, OnlyAnOwningCacheDeletesItsObjects) {
  {
    // Declared before registry, so it is still alive when registry is destroyed; a deletion there
    // would show as a second count.
    Item kept("kept");
    Cache<Item> registry;
    registry.Store(&kept, "kept");
  }
  EXPECT_EQ(g_nDestroyed, 1);  // only `kept` itself, at the end of its scope
  g_nDestroyed = 0;
  {
    Cache<Item> owner;
    owner.SetOwner(true);
    owner.Store(new Item("one"), "one");
    owner.Store(new Item("two"), "two");
  }
  EXPECT_EQ(g_nDestroyed, 2);
}

TEST(CacheInstance, OneRegistryPerStoredKindKeepsWhatWasStoredAndOwnsNothing) {
  Item item("kept");
  ASSERT_TRUE(Cache<Item>::Instance()->Store(&item, "kept"));
  EXPECT_EQ(Cache<Item>::Instance()->Find("kept"), &item);
  EXPECT_FALSE(Cache<Item>::Instance()->IsOwner()) << "item caches only register names";
  EXPECT_EQ(Cache<CacheTest>::Instance()->Count(), 0u);
  // The instance outlives this test while item is on the stack, so the pointer has to go now.
  Cache<Item>::Instance()->Clear();
}
