/*
 * Plays fireworks shows with a seeded or scripted generator, stub resources and a recording draw
 * layer, so motion, colours and burst counts can be checked without a graphics device. The fixture
 * links a show to an item under an owning group before each test; the tests then start the show,
 * move its clock and read the sparks, the item's visible flag or the recorded sprites. Exact
 * values are expected where the code is free of chance, and ranges or sums where it is not.
 */
#include "engine/cinematograph/fireworks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>

#include "engine/resources/stub_render_resource.h"
#include "engine/scene/recording_draw_layer.h"

namespace {

// Owns its children as the root group does.
struct OwningGroup : RenderGroup {
  ~OwningGroup() override {
    for (RenderItem* pChild : m_arrChildren) pChild->DestroyTree();
  }
};

struct FireworksFixture : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(show.CreateHandler(&sprite, &texture, root)); }
  // Steps until the burst time reaches t (the rise takes the first second).
  void StepTo(float fBurstTime) { show.Step(fBurstTime + 1.0f - show.GetTime()); }

  std::minstd_rand generator{130};
  // The remainder keeps draws within 0 to FIREWORKS_RAND_MAX, the range DrawU divides by; the
  // fixed seed makes runs repeatable.
  FireworksShow show{[this] { return static_cast<int32_t>(generator() % 32768); }};
  StubRenderResource sprite{"sprite_fireworks"}, texture{"txtr_sprite_fireworks"};
  // Declared after the show, so it is destroyed first, while the show its item points to still
  // exists.
  OwningGroup root;
};

TEST_F(FireworksFixture, AtBurstTimeZeroEverySparkIsAtTheLaunchPointInItsFirstColours) {
  ASSERT_TRUE(show.Start());
  StepTo(0);
  for (const Spark& spark : show.GetSparks()) {
    EXPECT_NEAR(Length(spark.position - spark.launchPoint), 0, 1e-5f);
    // At age 0 the fade term q is 0.5 squared, 0.25; times 0.5, 1.8 and 2 it gives these
    // exponents.
    EXPECT_FLOAT_EQ(spark.fRed, std::exp(-0.125f));
    EXPECT_FLOAT_EQ(spark.fGreen, std::exp(-0.45f));
    EXPECT_FLOAT_EQ(spark.fBlue, std::exp(-0.5f));
    EXPECT_FLOAT_EQ(spark.fSize, std::exp(-0.25f));
    EXPECT_GE(spark.fLifetime, 3.0f);
    EXPECT_LE(spark.fLifetime, 5.0f);
    EXPECT_NEAR(Length(spark.burstVelocity - spark.riseVelocity), 15.0f, 1e-3f);
  }
}

TEST_F(FireworksFixture, SparksRiseBelowTheLaunchPointThenFallAndFade) {
  ASSERT_TRUE(show.Start());
  show.Step(0.5f);
  for (const Spark& spark : show.GetSparks()) EXPECT_LT(spark.position.y, 0);  // on the trail
  // No spark can be dead yet, since the shortest lifetime is 3 seconds, so each size and colour is
  // fresh.
  StepTo(2.0f);
  // Burst directions are random, so the fall is judged on the sum of all heights rather than on
  // single sparks.
  float fSumY = 0;
  for (const Spark& spark : show.GetSparks()) {
    fSumY += spark.position.y;
    EXPECT_LT(spark.fSize, std::exp(-0.25f));
    EXPECT_LT(spark.fBlue, spark.fRed);  // blue goes first, red glows longest
  }
  StepTo(2.5f);
  float fSumLater = 0;
  for (const Spark& spark : show.GetSparks()) fSumLater += spark.position.y;
  EXPECT_LT(fSumLater, fSumY);  // falling by then
}

TEST_F(FireworksFixture, ThreeBurstsThenTheItemHidesAndNoFourthStarts) {
  ASSERT_TRUE(show.Start());
  const RenderItem* pItem = root.GetChildren().at(0);
  EXPECT_TRUE(pItem->m_bVisible);
  int nSteps = 0;
  while (show.Step(0.1f)) ++nSteps;
  // The shortest burst takes 1 + 3 seconds, 40 steps of 0.1; one step per burst is allowed for
  // rounding and for the final uncounted step.
  EXPECT_GE(nSteps, 3 * 40 - 3);  // each burst: one second of rise and three to five of fall
  EXPECT_LE(nSteps, 3 * 60);
  EXPECT_FALSE(pItem->m_bVisible);
  EXPECT_EQ(show.GetBurstCount(), 0u);  // reset for the next show
}

TEST_F(FireworksFixture, TheRandomValueIsTheFirstDrawMinusTheSecond) {
  std::deque<int32_t> arrDraws = {32767, 0};  // u = +1: the rocket leans 20 to the right
  FireworksShow scripted([&] {
    // Once the script is used up every draw is 16384, so all later differences are 0.
    int32_t n = arrDraws.empty() ? 16384 : arrDraws.front();
    if (!arrDraws.empty()) arrDraws.pop_front();
    return n;
  });
  OwningGroup other;
  ASSERT_TRUE(scripted.CreateHandler(&sprite, &texture, other));
  ASSERT_TRUE(scripted.Start());
  EXPECT_FLOAT_EQ(scripted.GetSparks()[0].riseVelocity.x, 20.0f);
}

TEST(Fireworks, WithoutTheSpriteOrTheTextureThereIsNoItemAndNoShow) {
  FireworksShow show([] { return 0; });
  StubRenderResource texture{"txtr_sprite_fireworks"};
  OwningGroup root;
  EXPECT_FALSE(show.CreateHandler(nullptr, &texture, root));
  EXPECT_TRUE(root.GetChildren().empty());
  EXPECT_FALSE(show.Start());
}

TEST_F(FireworksFixture, TheItemDrawsEachLiveSparkAsATintedSpriteInRoomSpace) {
  ASSERT_TRUE(show.Start());
  StepTo(0);
  RecordingDrawLayer layer;
  root.Render(layer);
  ASSERT_EQ(layer.m_arrSprites.size(), NUM_SPARKS);
  EXPECT_EQ(layer.m_nSpriteFlags, SPRITE_OBJECTSPACE | SPRITE_DONOTMODIFY_RENDERSTATE);
  EXPECT_EQ(layer.m_arrTechniques, std::vector<std::string>{"RenderFireworks"});
  const auto& first = layer.m_arrSprites[2];  // kind 2: it never spins
  EXPECT_EQ(first.strTexture, "txtr_sprite_fireworks");
  EXPECT_EQ(first.fCentreX, 32);
  const float s = std::exp(-0.25f);
  // With no spin the cosine is 1, so this element is the bare size.
  EXPECT_NEAR(first.transform.m[0], s, 1e-5f);
  EXPECT_EQ(first.transform.m[10], 0);
  EXPECT_NEAR(first.transform.m[12], 0, 1e-3f);  // the launch point (0, 0, 0)
  EXPECT_NEAR(first.transform.m[13], 50, 1e-3f);
  EXPECT_NEAR(first.transform.m[14], 1500, 1e-3f);
  // e^-0.125 x 255 = 225, e^-0.45 x 255 = 162, e^-0.5 x 255 = 154; the index tints a channel.
  struct Case {
    size_t nIndex;
    // Spark 1 adds 1 to green, 162 to 163 (A3); spark 2 adds 2 to blue, 154 to 156 (9C); spark 99
    // takes red to 324, which wraps to 68 (44).
    uint32_t nArgb;
  } arrCases[] = {{0, 0xFFE1A29A}, {1, 0xFFE1A39A}, {2, 0xFFE1A29C}, {99, 0xFF44A29A}};
  for (const Case& c : arrCases)
    EXPECT_EQ(layer.m_arrSprites[c.nIndex].nArgb, c.nArgb) << "spark " << c.nIndex;
}

}  // namespace
