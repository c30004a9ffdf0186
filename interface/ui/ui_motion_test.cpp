#include <cmath>

#include "engine/scene/recording_draw_layer.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

class MotionTest : public UITest {
 protected:
  UIElementAnimated* Make(uint32_t nArgb = 0xC8FFFFFF) {
    UIElementAnimated* p = CreateCachedElement(nullptr, "");
    p->SetLayout({0, 0, 100, 50}, nArgb, {}, 1, 0);
    return p;
  }
  // Draws one frame and gives the drawn quad.
  RecordingDrawLayer::Quad Frame(UIElement& element) {
    m_Layer.Clear();
    element.Render(m_Layer);
    return m_Layer.m_arrQuads.empty() ? RecordingDrawLayer::Quad{} : m_Layer.m_arrQuads.back();
  }
  RecordingDrawLayer m_Layer;
};

// Frame steps of 0.1 s: the first frame of a motion is drawn at t = remaining / duration.
TEST_F(MotionTest, EachMotionDrawsItsValueAndLeavesTheStoredCorners) {
  struct Case {
    int32_t nMode;
    float fFrom, fTo, fDuration;
    float fX0, fY0, fY3;  // drawn top-left corner and bottom-left y after one frame
    uint32_t nAlpha;      // drawn alpha
  };
  const Case cases[] = {
      // value 0.1: corners pulled toward the centre (50, 25), offsets truncated
      {MOTION_ZOOM, 0.0f, 1.0f, 1.0f, 45, 23, 27, 0xC8},
      // value 40 * 0.5 + 0 * 0.5 = 20: the quad drawn 20 pixels higher
      {MOTION_SLIDE, 40.0f, 0.0f, 0.2f, 0, -20, 30, 0xC8},
      // value 0.75 of alpha 200 = 150
      {MOTION_FADE, 1.0f, 0.0f, 0.4f, 0, 0, 50, 150},
  };
  for (const Case& c : cases) {
    UIElementAnimated* p = Make();
    p->AddString(1, Font(), 0xFFFFFFFF, 0, SHADOW_NONE);
    p->SetText("text", 0);
    p->SetMotion(c.nMode, c.fFrom, c.fTo, c.fDuration, false);
    p->StartMotion();
    RecordingDrawLayer::Quad quad = Frame(*p);
    EXPECT_EQ(quad.arrCorners[0].x, c.fX0) << c.nMode;
    EXPECT_EQ(quad.arrCorners[0].y, c.fY0) << c.nMode;
    EXPECT_EQ(quad.arrCorners[3].y, c.fY3) << c.nMode;
    EXPECT_EQ(quad.arrCorners[0].nColour >> 24, c.nAlpha) << c.nMode;
    if (c.nMode == MOTION_SLIDE) {
      EXPECT_EQ(m_Layer.m_arrTexts[0].rect.y, -20);
    }
    EXPECT_EQ(p->m_arrCorners[0].y, 0.0f);
    EXPECT_EQ(p->m_arrCorners[0].nColour, 0xC8FFFFFFu);
    EXPECT_EQ(p->m_arrLines[0].m_nOffsetY, 0);
  }
}

TEST_F(MotionTest, AFadeOutWithHideAtEndEndsHiddenWithItsCornersUnchanged) {
  UIElementAnimated* p = Make(UI_DARK_OVERLAY_COLOUR);
  p->SetMotion(MOTION_FADE, 1.0f, 0.0f, 0.5f, true);
  p->StartMotion();
  EXPECT_TRUE(p->m_bVisible);
  std::vector<uint32_t> arrAlphas;
  for (int i = 0; i < 8 && p->m_bVisible; ++i)
    arrAlphas.push_back(Frame(*p).arrCorners[0].nColour >> 24);
  // 0x5F × 0.8, 0.6, 0.4, 0.2, about 0, then the frame that ends the motion.
  ASSERT_EQ(arrAlphas.size(), 6u);
  EXPECT_EQ(arrAlphas[0], 76u);
  EXPECT_EQ(arrAlphas[3], 19u);
  EXPECT_FALSE(p->m_bVisible);
  EXPECT_FALSE(p->IsMoving());
  EXPECT_EQ(p->m_arrCorners[0].nColour, UI_DARK_OVERLAY_COLOUR);
  EXPECT_EQ(Frame(*p).strTexture, "");  // hidden: nothing drawn
  EXPECT_TRUE(m_Layer.m_arrQuads.empty());
}

TEST_F(MotionTest, ATextFadeColourFadesTheLinesWithTheFourthPowerOfTheValue) {
  UIElementAnimated* p = Make();
  p->AddString(1, Font(), 0xFF0000FF, 0, SHADOW_NONE);
  p->SetText("hello", 0);
  p->SetMotion(MOTION_ZOOM, 1.0f, 0.0f, 1.0f, false);  // value 0.9 after one frame
  p->SetMotionMode(0xC8123456);
  p->StartMotion();
  Frame(*p);
  ASSERT_EQ(m_Layer.m_arrTexts.size(), 1u);
  EXPECT_EQ(m_Layer.m_arrTexts[0].nArgb,
            (uint32_t(0.9f * 0.9f * 0.9f * 0.9f * 200) << 24) | 0x123456);
  EXPECT_EQ(p->m_arrLines[0].m_nColour, 0xC8123456u);
}

TEST_F(MotionTest, AnInvisibleElementStopsItsMotionAndRestartBeginsAgain) {
  UIElementAnimated* p = Make();
  p->SetMotion(MOTION_FADE, 0.0f, 1.0f, 0.5f, false);
  p->StartMotion();
  p->m_bVisible = false;
  Frame(*p);
  EXPECT_FALSE(p->IsMoving());
  p->m_bVisible = true;
  p->RestartMotion();
  EXPECT_FLOAT_EQ(p->m_fRemaining, 0.5f);
}

TEST_F(MotionTest, ANeedleTurnsAboutItsPivotSnappedToPixels) {
  UIElementNeedle* p = CreateNeedleElement(nullptr, "");
  p->SetLayout({100, 100, 20, 4}, 0xFFFFFFFF, {}, 1, 0);
  p->SetAngle(float(M_PI / 2));
  // Right pivot (118, 102): the top-left corner (-18, -2) from it turns to (2, -18).
  RecordingDrawLayer::Quad quad = Frame(*p);
  EXPECT_EQ(quad.arrCorners[0].x, 120.0f);
  EXPECT_EQ(quad.arrCorners[0].y, 84.0f);
  // Left pivot (102, 102) turns the other way: the bottom-right corner (18, 2) to (2, -18).
  p->SetPivotRight(false);
  quad = Frame(*p);
  EXPECT_EQ(quad.arrCorners[2].x, 104.0f);
  EXPECT_EQ(quad.arrCorners[2].y, 84.0f);
  EXPECT_EQ(p->m_arrCorners[2].x, 120.0f);
  p->SetPixelSnap(false);
  p->SetAngle(0.3f);
  quad = Frame(*p);
  EXPECT_NE(quad.arrCorners[0].x, std::floor(quad.arrCorners[0].x));
}

}  // namespace
