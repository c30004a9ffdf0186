/*
 * Tests the clipper with a real camera and a fake sphere source, so visibility depends only on
 * known positions. Each test registers items through the fixture, calls PrepareBounds to place
 * their spheres and then Update to set the visible flags. That order matters, because bounds are
 * taken from the world matrices at the time of PrepareBounds.
 */
#include "engine/clipper/render_clipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/resources/stub_render_resource.h"
#include "engine/scene/render_item.h"

namespace {

using FakeMesh = StubRenderResource;

// Every mesh is a sphere of radius 10 round (0, 5, 0), except "missing".
class FakeSpheres : public MeshSphereSource {
 public:
  bool MeasureSphere(RenderResource& mesh, Sphere& sphere) override {
    // Counted before the name check, so failed measurements are included.
    ++m_nMeasured;
    if (mesh.GetName() == "missing") return false;
    sphere = {{0, 5, 0}, 10.0f};
    return true;
  }
  int m_nMeasured = 0;
};

struct ClipperFixture : ::testing::Test {
  void SetUp() override {
    limits.Setup(LIMITS_BOARD_GAMES);
    camera.Setup({0, 0, 1000, 1000}, limits);  // eye (0, 4220, 9051) looking at the board
    camera.OnResize(800, 600);
  }
  RenderMeshItem* Item(float x, float z, RenderResource* pMesh) {
    // Each item has its own allocation, because the clipper keeps raw pointers that must stay
    // valid while this vector grows.
    auto& item = m_arrItems.emplace_back(std::make_unique<RenderMeshItem>());
    item->m_pMesh = pMesh;
    item->m_matWorld.m[12] = x;
    item->m_matWorld.m[14] = z;
    clipper.AddItem(item.get(), 0);
    return item.get();
  }
  // An item on the line of sight, fAhead units (horizontally) in front of the eye.
  RenderMeshItem* ItemOnViewLine(float fAhead) {
    Vec3 eye = camera.GetEye(), d = Normalize(camera.GetTarget() - eye);
    // Dividing by the horizontal part of the unit direction makes fAhead a distance on the ground:
    // with d = (0, -0.6, -0.8) and 200 ahead, the factor is 250 and z moves by 200.
    Vec3 at = eye + d * (fAhead / std::hypot(d.x, d.z));
    RenderMeshItem* pItem = Item(at.x, at.z, &mesh);
    pItem->m_matWorld.m[13] = at.y - 5.0f;  // the sphere's centre lies 5 above the origin
    return pItem;
  }
  CameraLimits limits;
  Camera camera;
  RenderClipper clipper;
  FakeSpheres spheres;
  FakeMesh mesh{"chair"}, missing{"missing"};
  std::vector<std::unique_ptr<RenderMeshItem>> m_arrItems;
};

TEST_F(ClipperFixture, BoundsAreMeasuredOncePerMeshAndPlacedByTheWorldMatrix) {
  RenderMeshItem* pA = Item(100, 200, &mesh);
  Item(-100, 50, &mesh);
  Item(7, 8, &missing);
  Item(0, 0, nullptr);
  clipper.PrepareBounds(spheres);
  // One for the mesh two items share and one for the mesh that fails; the item without a mesh is
  // skipped.
  EXPECT_EQ(spheres.m_nMeasured, 2);
  const auto& items = clipper.GetItems();
  EXPECT_FLOAT_EQ(items[0].Bound.centre.x, 100.0f);
  EXPECT_FLOAT_EQ(items[0].Bound.centre.y, 5.0f);
  EXPECT_FLOAT_EQ(items[1].Bound.centre.z, 50.0f);
  EXPECT_FLOAT_EQ(items[0].Bound.fRad, 10.0f);
  // A mesh that could not be measured keeps a zero bound at the origin.
  EXPECT_FLOAT_EQ(items[2].Bound.centre.x, 0.0f);
  EXPECT_FLOAT_EQ(items[2].Bound.fRad, 0.0f);
  // Measuring leaves the flags alone; only Update writes them.
  EXPECT_EQ(pA->m_bVisible, true);
}

TEST_F(ClipperFixture, FarLookHidesWhatStandsRightInFrontOfTheEye) {
  // In front of the eye (towards the board) and in the frustum, well below eye height.
  struct Case {
    float fAhead;
    bool bVisible;
  };
  // The limit is 200 units from the eye to the sphere's centre; the radius of 10 plays no part, so
  // 199 is hidden.
  const Case arrCases[] = {{150.0f, false}, {199.0f, false}, {250.0f, true}, {2000.0f, true}};
  for (Case c : arrCases) ItemOnViewLine(c.fAhead);
  clipper.PrepareBounds(spheres);
  clipper.Update(camera, true, 60.0f);
  for (size_t i = 0; i < std::size(arrCases); ++i) {
    // Shows that the frustum test alone would keep the item, so a hidden one was hidden for
    // nearness.
    ASSERT_TRUE(camera.IsSphereInFrustum(clipper.GetItems()[i].Bound.centre, 10.0f)) << i;
    EXPECT_EQ(m_arrItems[i]->m_bVisible, arrCases[i].bVisible) << arrCases[i].fAhead;
  }
}

TEST_F(ClipperFixture, NearTheBoardNothingIsHiddenForNearness) {
  camera.SetView({0, 1500, 1500}, {0, 0, 0});
  // The same 150 units that hide an item in the far look.
  ItemOnViewLine(150.0f);
  clipper.PrepareBounds(spheres);
  clipper.Update(camera, true, 60.0f);
  EXPECT_TRUE(m_arrItems[0]->m_bVisible);
}

TEST_F(ClipperFixture, ItemsOutsideTheFrustumAreHiddenAndComeBack) {
  // The eye stands at z = 9051 and looks towards smaller z, so 12000 is behind it.
  RenderMeshItem* pBehind = Item(0, 12000, &mesh);
  RenderMeshItem* pBoard = Item(0, 0, &mesh);
  clipper.PrepareBounds(spheres);
  clipper.Update(camera, true, 60.0f);
  EXPECT_FALSE(pBehind->m_bVisible);
  EXPECT_TRUE(pBoard->m_bVisible);
  // From z = 20000 looking towards 9000, the item at 12000 now lies ahead.
  camera.SetView({0, 4000, 20000}, {0, 0, 9000});
  clipper.Update(camera, true, 60.0f);
  EXPECT_TRUE(pBehind->m_bVisible);
}

TEST_F(ClipperFixture, FrameRatesAreSampledOnlyWhileActiveAndAboveOne) {
  // Rates are cut to whole numbers and must exceed 1, so only 60 and 30 are kept.
  for (float fRate : {60.0f, 1.0f, 0.5f, 30.0f}) clipper.Update(camera, true, fRate);
  clipper.Update(camera, false, 60.0f);
  EXPECT_EQ(clipper.GetSampleCount(), 2u);
  // A hundred more would make 102, but sampling stops at 70.
  for (int i = 0; i < 100; ++i) clipper.Update(camera, true, 60.0f);
  EXPECT_EQ(clipper.GetSampleCount(), CLIP_FPS_SAMPLES);
}

}  // namespace
