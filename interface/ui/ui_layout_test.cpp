/*
 * Checks where controls end up once anchors, offsets and growth are applied. The first two tests
 * build controls directly and call Create, then LayoutInOwner where a position is wanted. The last
 * goes through the manager: it makes a window that grows with its element, adds a child button,
 * then lets OnResize lay out the whole tree.
 */
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

TEST(UIControlLayout, AnchorsPlaceTheControlInItsOwner) {
  struct Case {
    uint32_t nStyle;
    ScreenRect control;
    UIPoint offset;
    int32_t nX, nY, nWidth, nHeight;  // expected
  };
  // The owner is at (10, 20), 801 x 401.
  const Case cases[] = {
      {UIS_LEFT | UIS_TOP, {0, 0, 200, 50}, {5, 7}, 15, 27, 200, 50},
      {UIS_RIGHT | UIS_BOTTOM,
       {0, 0, 200, 50},
       {5, 7},
       10 + 801 - 5 - 200,
       20 + 401 - 7 - 50,
       200,
       50},
      // An odd difference truncates: (801 - 200) / 2 = 300.
      {UIS_HCENTER | UIS_VCENTER, {0, 0, 200, 50}, {4, -3}, 10 + 300 + 4, 20 + 175 - 3, 200, 50},
      {0, {33, 44, 200, 50}, {5, 7}, 33, 44, 200, 50},
      {UIS_OWNER_WIDTH | UIS_OWNER_HEIGHT | UIS_LEFT | UIS_TOP,
       {0, 0, 1, 1},
       {0, 0},
       10,
       20,
       801,
       401},
  };
  UIControlBase owner(nullptr);
  ASSERT_TRUE(owner.Create(0, {}, {10, 20, 801, 401}));
  for (const Case& c : cases) {
    UIControlBase control(nullptr);
    ASSERT_TRUE(control.Create(c.nStyle, c.offset, c.control));
    // Right and bottom offsets count inward from the far edge: 10 + 801 - 5 - 200 = 606. Without
    // anchor bits the offset is ignored and the control keeps its own position.
    control.LayoutInOwner(owner);
    EXPECT_EQ(control.m_nX, c.nX) << c.nStyle;
    EXPECT_EQ(control.m_nY, c.nY) << c.nStyle;
    EXPECT_EQ(control.m_nWidth, c.nWidth) << c.nStyle;
    EXPECT_EQ(control.m_nHeight, c.nHeight) << c.nStyle;
  }
}

TEST(UIControlLayout, CreateRefusesASizeNothingGives) {
  struct Case {
    uint32_t nStyle;
    int32_t nWidth, nHeight;
    bool bCreated;
  };
  // A zero size passes only if a grow or owner bit for that same direction can supply it later.
  const Case cases[] = {
      {0, 0, 10, false},
      {0, 10, 0, false},
      {0, 10, 10, true},
      {UIS_GROW_WIDTH, 0, 10, true},
      {UIS_OWNER_HEIGHT, 10, 0, true},
      {UIS_GROW_WIDTH | UIS_GROW_HEIGHT, 0, 0, true},
  };
  for (const Case& c : cases) {
    UIControlBase control(nullptr);
    EXPECT_EQ(control.Create(c.nStyle, {}, {0, 0, c.nWidth, c.nHeight}), c.bCreated) << c.nStyle;
  }
}

class LayoutTest : public UITest {};

// A growing window takes the size of its elements; after the layout it is centred on the
// back buffer and its elements and children moved with it.
TEST_F(LayoutTest, TheTreeIsLaidOutOwnersFirstAndElementsFollowTheirControl) {
  UIControlBase* pWindow = Manager()->CreateControl(nullptr, true);
  ASSERT_TRUE(pWindow->Create(0x1133, {}, {}));
  UIElement* pElement = GetUIElement(pWindow->GetRenderGroup(), "");
  pElement->SetLayout({16, 8, 272, 312}, 0xFFFFFFFF, {}, 1, 0);
  pWindow->AddElement(pElement);
  // The far edge of the element decides, offset included: 16 + 272 = 288 and 8 + 312 = 320.
  EXPECT_EQ(pWindow->m_nWidth, 288);
  EXPECT_EQ(pWindow->m_nHeight, 320);
  UIControlBase* pButton = Manager()->CreateControl(pWindow, true);
  ASSERT_TRUE(pButton->Create(UIS_HCENTER | UIS_TOP, {0, 100}, {0, 0, 128, 45}));
  // Comes after the window has grown, since centring uses the final size: the window goes to (368,
  // 224) and the button to (448, 324).
  Manager()->OnResize(1024, 768);
  EXPECT_EQ(pWindow->m_nX, (1024 - 288) / 2);
  EXPECT_EQ(pWindow->m_nY, (768 - 320) / 2);
  EXPECT_EQ(pElement->m_nX, pWindow->m_nX + 16);
  // Corners are checked besides m_nX because they are what gets drawn.
  EXPECT_EQ(pElement->m_arrCorners[0].x, float(pWindow->m_nX + 16));
  EXPECT_EQ(pButton->m_nX, pWindow->m_nX + (288 - 128) / 2);
  EXPECT_EQ(pButton->m_nY, pWindow->m_nY + 100);
  EXPECT_EQ(Manager()->GetDesktop()->GetRect().nWidth, 1024);
}

}  // namespace
