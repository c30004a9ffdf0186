/*
 * Render items are drawn into a layer that turns each call into a word of one string, so a test
 * can compare the exact order of calls with a literal. Resources are stubs that carry a name and a
 * created flag. The schedule, the alpha conversion and the matrices are checked directly by value.
 * Tests that use the shared root or the name caches empty them before they end, since both outlive
 * a single test.
 */
#include "engine/scene/render_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/resources/render_resource.h"

namespace {

class NamedResource : public RenderResource {
 public:
  // The created flag is fixed here, and the lifecycle calls below succeed without changing it, so
  // a test decides alone whether a mesh counts as drawable.
  explicit NamedResource(const char* szName, bool bCreated = true)
      : RenderResource(szName), m_bCreated(bCreated) {}
  bool Restore() override { return true; }
  bool Create() override { return true; }
  bool OnLost() override { return true; }
  bool Release() override { return true; }
  bool IsCreated() const override { return m_bCreated; }
  bool m_bCreated;
};

// Writes every drawing call as a short word.
class RecordingLayer : public DrawLayer {
 public:
  // The test sets m_nPasses before drawing, and the returned count decides how many passes a mesh
  // item walks. Without a technique this is not called and the count has no effect.
  uint32_t BeginTechnique(const std::string& str, uint32_t nFlags) override {
    Log("tech:" + str + "/" + std::to_string(nFlags));
    return m_nPasses;
  }
  void BeginPass(uint32_t n) override { Log("pass" + std::to_string(n)); }
  void EndPass() override { Log("endpass"); }
  void EndTechnique() override { Log("end"); }
  void BindTexture(uint32_t nStage, RenderResource* p) override {
    Log("tex" + std::to_string(nStage) + "=" + (p ? p->GetName() : "null"));
  }
  void SetTextureFactor(uint32_t n) override {
    // The value is kept beside the log, whose word tells only that a factor was set.
    m_nFactor = n;
    Log("alpha");
  }
  void SetWorld(const Matrix4&) override { Log("world"); }
  void SetTextureTransform(uint32_t n, const Matrix4&) override { Log("tt" + std::to_string(n)); }
  void SetVertexFormatOf(RenderResource&) override { Log("fvf"); }
  void DrawSubset(RenderResource&, uint32_t n) override { Log("draw" + std::to_string(n)); }

  // The blank goes in only between words, so an expected string needs no leading space.
  void Log(const std::string& s) { m_strLog += (m_strLog.empty() ? "" : " ") + s; }
  uint32_t m_nPasses = 1;
  uint32_t m_nFactor = 0;
  std::string m_strLog;
};

TEST(SubsetSchedule, WalksMaxOfPassesAndSubsets) {
  struct Case {
    uint32_t nPasses, nSubsets;
    std::string strExpected;  // subset per step, '+' marks a new pass
  };
  // The rows cover equal counts, surplus subsets, surplus passes and zeros. Step 0 has no '+'
  // because the caller has already begun pass 0, and {0, 0} still yields that one step.
  const Case cases[] = {
      {1, 1, "0"},       {0, 3, "012"},   {3, 1, "0+0+0"}, {2, 4, "0+123"},
      {4, 2, "0+1+1+1"}, {3, 3, "0+1+2"}, {0, 0, "0"},     {5, 0, "0+0+0+0+0"},
  };
  for (const Case& c : cases) {
    std::string str;
    for (const SubsetStep& step : SubsetSchedule(c.nPasses, c.nSubsets))
      str += (step.bNextPass ? "+" : "") + std::to_string(step.nSubset);
    EXPECT_EQ(str, c.strExpected) << c.nPasses << "x" << c.nSubsets;
  }
}

TEST(RenderMeshItem, WithoutTechniqueDrawsEverySubsetWithItsTexture) {
  NamedResource mesh("mesh"), t0("t0"), t1("t1"), t2("t2");
  RenderMeshItem item;
  item.m_pMesh = &mesh;
  item.m_nSubsets = 3;
  item.SetTexture(&t0, 0);
  item.SetTexture(&t1, 1);
  item.SetTexture(&t2, 2);
  RecordingLayer layer;
  item.Render(layer);
  // With no technique there are no tech or pass words. BindTextures binds t0 before the walk; t1
  // and t2 are bound by the walk itself, each just before its subset.
  EXPECT_EQ(layer.m_strLog, "world tex0=t0 draw0 tex0=t1 draw1 tex0=t2 draw2");
}

TEST(RenderMeshItem, ThreePassesOverOneSubsetDrawItThreeTimes) {
  NamedResource mesh("mesh");
  RenderMeshItem item;
  item.m_pMesh = &mesh;
  item.m_nSubsets = 1;
  item.SetTechnique("RenderBall", 0);
  RecordingLayer layer;
  layer.m_nPasses = 3;
  item.Render(layer);
  // The world matrix is set once, inside pass 0, and is not repeated for passes 1 and 2; each pass
  // ends before the next begins.
  EXPECT_EQ(layer.m_strLog,
            "tech:RenderBall/0 pass0 world draw0 endpass pass1 draw0 endpass pass2 draw0 "
            "endpass end");
}

TEST(RenderMeshItem, HiddenSubsetsMissingTexturesAndTransforms) {
  NamedResource mesh("mesh"), t0("t0"), t2("t2");
  RenderMeshItem item;
  item.m_pMesh = &mesh;
  item.m_nSubsets = 3;
  // Bit 1 is set, so draw1 must be absent from the log.
  item.m_nHiddenSubsets = 0b010;
  // 7 sets all three transform bits; the log shows them as stages 1, 2, 0, the order in which
  // Render tests them.
  item.m_nTextureTransforms = 7;
  item.m_bSetVertexFormat = true;
  item.SetTexture(&t0, 0);
  item.SetTexture(&t2, 2);  // entry 1 null: subset 1 keeps t0
  RecordingLayer layer;
  item.Render(layer);
  EXPECT_EQ(layer.m_strLog, "world tex0=t0 tt1 tt2 tt0 fvf draw0 tex0=t2 draw2");
}

TEST(RenderMeshItem, MultiTextureBindsStagesOnceAndUncreatedMeshDrawsNothing) {
  NamedResource mesh("mesh"), t0("t0"), t1("t1"), missing("m", false);
  RenderMeshItem item;
  item.m_pMesh = &mesh;
  item.m_nSubsets = 2;
  // Now the entries stand for stages instead of subsets, so both binds come before draw0 and none
  // falls between the draws.
  item.m_bMultiTexture = true;
  item.SetTexture(&t0, 0);
  item.SetTexture(&t1, 1);
  RecordingLayer layer;
  item.Render(layer);
  EXPECT_EQ(layer.m_strLog, "world tex0=t0 tex1=t1 draw0 draw1");
  RenderMeshItem empty;
  empty.m_pMesh = &missing;
  // An uncreated mesh and a null mesh share this layer, so one empty log proves that neither made
  // even a world call.
  RecordingLayer quiet;
  empty.Render(quiet);
  RenderMeshItem none;
  none.Render(quiet);
  EXPECT_EQ(quiet.m_strLog, "");
}

TEST(RenderGroup, InvisibleGroupHidesItsSubtreeAndChildrenDrawInsideItsPass) {
  NamedResource mesh("mesh"), tg("tg");
  RenderGroup* pGroup = new RenderGroup;
  pGroup->SetTechnique("RenderUIElement", 2);
  pGroup->SetTexture(&tg, 0);
  pGroup->m_bNoTexture = false;
  RenderMeshItem* pChild = new RenderMeshItem;
  pChild->m_pMesh = &mesh;
  pGroup->AddChild(pChild);
  RenderGroup root;
  root.AddChild(pGroup);
  RecordingLayer layer;
  root.Render(layer);
  // The child has no technique or texture, so it draws within the group's pass and with the
  // group's texture. Its subset count is 0, yet subset 0 is drawn once.
  EXPECT_EQ(layer.m_strLog, "tech:RenderUIElement/2 pass0 tex0=tg world draw0 endpass end");
  layer.m_strLog.clear();
  pGroup->m_bVisible = false;
  root.Render(layer);
  EXPECT_EQ(layer.m_strLog, "");
  // A plain RenderGroup does not delete its children when it goes out of scope, so the heap items
  // are destroyed by hand. The local root still lists the group and must not be drawn after this.
  pGroup->DestroyTree();
}

TEST(RenderItem, SetTextureGrowsTheListAndAlphaBecomesTheTextureFactor) {
  RenderItem item;
  NamedResource t("t");
  EXPECT_TRUE(item.SetTexture(&t, 3));
  ASSERT_EQ(item.m_arrTextures.size(), 4u);
  EXPECT_EQ(item.m_arrTextures[0], nullptr);
  EXPECT_EQ(item.m_arrTextures[3], &t);
  struct Case {
    float fAlpha;
    uint32_t nByte;
  };
  // For 0.25 the sum is 63.75 + 0.5 = 64.25, cut to 64; 1.2 and -0.3 check the clamping.
  for (Case c : {Case{0.5f, 128}, Case{1.2f, 255}, Case{1.0f, 255}, Case{0.0f, 0}, Case{-0.3f, 0},
                 Case{0.25f, 64}})
    EXPECT_EQ(TextureFactorOfAlpha(c.fAlpha), c.nByte << 24) << c.fAlpha;
  item.m_bUseAlpha = true;
  item.m_fAlpha = 0.5f;
  item.m_bNoTexture = true;
  RecordingLayer layer;
  item.Render(layer);
  EXPECT_EQ(layer.m_strLog, "tex0=null alpha");
  EXPECT_EQ(layer.m_nFactor, 0x80000000u);
}

// Destroying a tree deletes every item once; the sanitizer build reports a leak or a
// double delete.
TEST(RenderRoot, DestroysItsWholeTree) {
  RenderGroup* pGroup = new RenderGroup;
  pGroup->AddChild(new RenderMeshItem);
  RenderGroup* pInner = new RenderGroup;
  pInner->AddChild(new RenderItem);
  pGroup->AddChild(pInner);
  RenderRoot::Instance()->AddChild(pGroup);
  // The root is static and would otherwise keep these items until exit.
  RenderRoot::Instance()->DestroyChildren();
  EXPECT_TRUE(RenderRoot::Instance()->GetChildren().empty());
}

}  // namespace

#include "engine/base/cache.h"
#include "engine/scene/item_getters.h"

namespace {

TEST(ItemGetters, EveryCallMakesAnItemAndNamesRegisterOnce) {
  RenderGroup* pGroup = GetRenderItem(nullptr, "GroupRenderLegReflect");
  RenderMeshItem* pMesh = GetMeshItem(pGroup, "podium");
  RenderMeshItem* pSecond = GetMeshItem(pGroup, "podium");
  RenderGroup* pUnnamed = GetRenderItem(nullptr, "");
  EXPECT_NE(pMesh, pSecond);
  EXPECT_EQ(pGroup->GetChildren().size(), 2u);
  // The second "podium" joined the group as a separate item, but the name still leads to the
  // first.
  EXPECT_EQ(Cache<RenderMeshItem>::Instance()->Find("podium"), pMesh);
  EXPECT_EQ(Cache<RenderItem>::Instance()->Find("GroupRenderLegReflect"), pGroup);
  const auto& arrRoot = RenderRoot::Instance()->GetChildren();
  // An empty name is no bar to joining the tree: the item is the root's newest child.
  EXPECT_EQ(arrRoot.back(), pUnnamed);
  RenderRoot::Instance()->DestroyChildren();
  Cache<RenderItem>::Instance()->Clear();
  Cache<RenderMeshItem>::Instance()->Clear();
}

}  // namespace

// A position keeps the turn unless reset; a pose puts the turn first, then the position,
// so the item's own forward axis ends where yaw, pitch and roll send it.
TEST(RenderItem, PositionKeepsOrResetsTheTurnAndPoseTurnsBeforeItMoves) {
  RenderItem item;
  item.SetPositionRotation({10, 20, 30}, {0, 3.14159265f / 2, 0});
  const Vec3 forward = TransformCoord({0, 0, 1}, Mat4{});
  Mat4 world;
  // Matrix4 and Mat4 are separate types, so the elements are copied across for TransformCoord.
  std::copy(std::begin(item.m_matWorld.m), std::end(item.m_matWorld.m), world.m);
  // The turn takes (0, 0, 1) to (1, 0, 0), and adding (10, 20, 30) gives (11, 20, 30). Moving
  // first would have turned the position as well.
  const Vec3 turned = TransformCoord(forward, world);
  EXPECT_NEAR(turned.x, 11.0f, 1e-5f);  // yaw a quarter turn: +z becomes +x
  EXPECT_NEAR(turned.y, 20.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 30.0f, 1e-5f);
  item.SetPosition(1, 2, 3, false);
  // A quarter yaw sends the x axis to -z, which puts -1 in element 2; a reset would have left 0.
  EXPECT_NEAR(item.m_matWorld.m[2], -1.0f, 1e-6f);  // the turn stays
  EXPECT_EQ(item.m_matWorld.m[12], 1.0f);
  item.SetPosition(4, 5, 6, true);
  const float arrExpected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(item.m_matWorld.m[i], arrExpected[i]) << i;
}
