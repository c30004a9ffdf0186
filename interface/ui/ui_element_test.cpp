/*
 * Checks elements and groups through their stored corners and through a recording draw layer,
 * which keeps quads and texts for comparison in place of a screen. Make builds a laid-out element
 * with no parent group given, and the tests then change it and read the result. Corner order
 * matters throughout: 0 is top left, 1 top right, 2 bottom right, 3 bottom left. The texture test
 * also reads the layout manifest from disk, so its expected texels are tied to the described art.
 */
#include <fstream>
#include <sstream>

#include "engine/scene/recording_draw_layer.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_test_fixture.h"

namespace {

class ElementTest : public UITest {
 protected:
  UIElement* Make(const ScreenRect& rect, UISize cell = {}, int32_t nCells = 1) {
    UIElement* p = GetUIElement(nullptr, "");
    p->SetLayout(rect, 0xFF102030, cell, nCells, 0);
    return p;
  }
};

struct TextureLayout {
  int nWidth = 0, nHeight = 0, nCells = 0;
};

// The manifest's "NAME WIDTH HEIGHT CELLS ..." line of a texture.
TextureLayout ReadLayout(const std::string& strName) {
  std::ifstream file(LUDO_INTERFACE_LAYOUTS);
  std::string strLine;
  while (std::getline(file, strLine)) {
    std::istringstream in(strLine);
    std::string strFirst;
    TextureLayout layout;
    // The first word must equal the whole name, and a matching line whose numbers do not parse is
    // passed over.
    if (in >> strFirst && strFirst == strName &&
        in >> layout.nWidth >> layout.nHeight >> layout.nCells)
      return layout;
  }
  // A missing file or name ends here too; the zero cell count then fails the caller's ASSERT_EQ,
  // as each case expects at least one.
  return {};
}

// Each row is an element as a control lays it out on one of the interface textures; the
// texels it shows must be the cell's art the manifest describes.
TEST_F(ElementTest, CellsShowTheArtTheTextureLayoutsDescribe) {
  struct Case {
    const char* szTexture;
    int32_t nWidth, nHeight;
    UISize cell;
    int32_t nCells, nCell;
    float fLeft, fRight, fTop, fBottom;  // texels expected
  };
  // Where the cell size is 0, the element shows the full cell, stretched if need be: the 2-pixel
  // indicator step covers all of texels 24 to 32. Where a size is given, it shows only its own
  // share, such as 45 of 64 rows for the main button.
  const Case cases[] = {
      {"txtr_gui_wnd_frame", 16, 16, {}, 8, 4, 64, 80, 0, 16},    // right edge tile
      {"txtr_gui_wnd_fillbgr", 16, 16, {}, 4, 2, 32, 48, 0, 16},  // separator line
      {"txtr_gui_main_button", 128, 45, {128, 64}, 1, 0, 0, 128, 0, 45},
      {"txtr_gui_cbox_sign", 32, 32, {}, 2, 1, 32, 64, 0, 32},         // checked
      {"txtr_gui_slider_indic", 2, 23, {0, 32}, 4, 3, 24, 32, 0, 23},  // empty step
      {"txtr_gui_slider_button", 28, 28, {32, 32}, 1, 0, 0, 28, 0, 28},
      {"txtr_gui_ctrl_border", 16, 20, {0, 32}, 4, 2, 32, 48, 0, 20},  // right end
      {"txtr_gui_ctrl_next", 16, 16, {}, 1, 0, 0, 16, 0, 16},
      {"txtr_gui_slider_thumb", 12, 22, {16, 32}, 1, 0, 0, 12, 0, 22},
  };
  for (const Case& c : cases) {
    const TextureLayout layout = ReadLayout(c.szTexture);
    ASSERT_EQ(layout.nCells, c.nCells) << c.szTexture;
    UIElement* p = Make({0, 0, c.nWidth, c.nHeight}, c.cell, c.nCells);
    p->SetState(c.nCell);
    const ScreenVertex* v = p->m_arrCorners;
    EXPECT_FLOAT_EQ(v[0].u * float(layout.nWidth), c.fLeft) << c.szTexture;
    EXPECT_FLOAT_EQ(v[1].u * float(layout.nWidth), c.fRight) << c.szTexture;
    EXPECT_FLOAT_EQ(v[0].v * float(layout.nHeight), c.fTop) << c.szTexture;
    EXPECT_FLOAT_EQ(v[2].v * float(layout.nHeight), c.fBottom) << c.szTexture;
    EXPECT_EQ(v[1].u, v[2].u);
    EXPECT_EQ(v[0].u, v[3].u);
  }
}

TEST_F(ElementTest, ACellBeyondTheCountKeepsTheCurrentOneButShowsTheElement) {
  UIElement* p = Make({0, 0, 16, 16}, {}, 4);
  p->SetState(2);
  p->m_bVisible = false;
  // Valid cells are 0 to 3, so 4 is the first one refused.
  p->SetState(4);
  EXPECT_TRUE(p->m_bVisible);
  EXPECT_EQ(p->m_nCurrentCell, 2);
  EXPECT_FLOAT_EQ(p->m_arrCorners[0].u, 0.5f);
}

TEST_F(ElementTest, HeightsAndWidthsMoveTheCornersAndTheirTexels) {
  UIElement* p = Make({10, 100, 40, 30}, {0, 63});
  // The old top, 100, becomes the bottom, and 100 - 20 = 80 is the new top. The texels come from
  // the lower end, with v ending at 1.
  p->SetHeight(-20);  // a bar rising from the top
  EXPECT_EQ(p->GetRect().y, 80);
  EXPECT_EQ(p->GetRect().nHeight, 20);
  EXPECT_EQ(p->m_arrCorners[0].y, 80.0f);
  EXPECT_EQ(p->m_arrCorners[3].y, 100.0f);
  EXPECT_FLOAT_EQ(p->m_arrCorners[0].v, 1.0f - 20.0f / 64.0f);
  EXPECT_FLOAT_EQ(p->m_arrCorners[3].v, 1.0f);
  // The top stays at 80 from the step before, so the bottom lands on 80 + 21 = 101.
  p->SetHeight(21);
  EXPECT_EQ(p->m_arrCorners[2].y, 101.0f);
  EXPECT_FLOAT_EQ(p->m_arrCorners[2].v, 21.0f / 63.0f);
  p->SetWidth(25);
  EXPECT_EQ(p->m_arrCorners[1].x, 35.0f);
  // No cell width was given, so the narrower quad still shows the full width of the texture.
  EXPECT_EQ(p->m_arrCorners[2].u, 1.0f);
}

TEST_F(ElementTest, InsetAndMoveShiftCornersAndLines) {
  UIElement* p = Make({0, 0, 100, 40});
  p->AddString(1, Font(), 0xFFFFFFFF, TEXT_CENTER, SHADOW_NONE);
  p->Inset(3, 1);
  EXPECT_EQ(p->m_arrCorners[0].x, 3.0f);
  EXPECT_EQ(p->m_arrCorners[2].x, 97.0f);
  EXPECT_EQ(p->m_arrCorners[2].y, 39.0f);
  EXPECT_EQ(p->m_arrLines[0].m_nY, -1);
  // The move is the difference from the element's own x and y, which Inset left at 0, so the inset
  // survives: 3 + 10 = 13 for the corner, and -1 + 20 = 19 for the line.
  p->MoveTo(10, 20);
  EXPECT_EQ(p->m_arrCorners[0].x, 13.0f);
  EXPECT_EQ(p->m_arrLines[0].m_nX, 10);
  EXPECT_EQ(p->m_arrLines[0].m_nY, 19);
}

TEST_F(ElementTest, GroupsLayTheirStatesOutAndShowOneAtATime) {
  struct Case {
    int32_t nMode;
    int32_t nGroupWidth, nGroupHeight, nLastX, nLastY;
  };
  // Last of three: 5 + 2 * 16 = 37 across, 7 + 2 * 20 = 47 down.
  const Case cases[] = {
      {STATES_STACKED, 16, 20, 5, 7}, {STATES_ACROSS, 48, 20, 37, 7}, {STATES_DOWN, 16, 60, 5, 47}};
  for (const Case& c : cases) {
    UIElementGroup* pGroup = CreateElementGroup(nullptr, "");
    pGroup->CreateStates({5, 7, 16, 20}, 0xFFFFFFFF, c.nMode, {}, 3, 4);
    ASSERT_EQ(pGroup->GetNumStates(), 3);
    EXPECT_EQ(pGroup->m_nWidth, c.nGroupWidth);
    EXPECT_EQ(pGroup->m_nHeight, c.nGroupHeight);
    EXPECT_EQ(pGroup->GetElement(2)->m_nX, c.nLastX);
    EXPECT_EQ(pGroup->GetElement(2)->m_nY, c.nLastY);
    EXPECT_EQ(pGroup->GetElement(3), nullptr);
    pGroup->ShowState(1);
    EXPECT_FALSE(pGroup->GetElement(0)->m_bVisible);
    EXPECT_TRUE(pGroup->GetElement(1)->m_bVisible);
    pGroup->HideAll();
    EXPECT_FALSE(pGroup->m_bVisible || pGroup->GetElement(1)->m_bVisible);
  }
}

TEST_F(ElementTest, DrawingShowsTheQuadThenItsLinesWithTheirShadows) {
  UIElement* p = Make({10, 20, 100, 40});
  p->AddString(2, Font(), 0xC0FFFFFF, TEXT_CENTER, SHADOW_NONE);
  p->SetText("one", 0);
  p->SetText("two", 1);
  p->SetShadow(SHADOW_OUTLINE, 1);
  RecordingDrawLayer layer;
  p->Render(layer);
  ASSERT_EQ(layer.m_arrQuads.size(), 1u);
  EXPECT_EQ(layer.m_arrQuads[0].arrCorners[2].x, 110.0f);
  ASSERT_EQ(layer.m_arrTexts.size(), 4u);
  EXPECT_EQ(layer.m_arrTexts[0].strText, "one");
  // Shadow at (+1, +1) with alpha min(a, 95), the text, then the faint outline pass.
  EXPECT_EQ(layer.m_arrTexts[1].nArgb, 0x5F000000u);
  EXPECT_EQ(layer.m_arrTexts[1].rect.x, 11);
  EXPECT_EQ(layer.m_arrTexts[2].nArgb, 0xC0FFFFFFu);
  EXPECT_EQ(layer.m_arrTexts[3].nArgb, 0x19000000u);
  EXPECT_EQ(layer.m_arrTexts[3].rect.y, 21);
}

TEST_F(ElementTest, AnEmptyOrHiddenElementDrawsNothingNotEvenItsLines) {
  UIElement* pEmpty = Make({10, 20, 0, 0});
  pEmpty->AddString(1, Font(), 0xFFFFFFFF, 0, SHADOW_NONE);
  pEmpty->SetText("text", 0);
  UIElement* pHidden = Make({10, 20, 5, 5});
  pHidden->m_bVisible = false;
  RecordingDrawLayer layer;
  pEmpty->Render(layer);
  pHidden->Render(layer);
  EXPECT_EQ(layer.m_nCalls, 0u);
}

TEST_F(ElementTest, TextWaitsForItsFontAndPreloadsOnce) {
  auto* pFont = static_cast<StubRenderResource*>(Font());
  UIElement* p = Make({0, 0, 100, 20});
  p->AddString(1, pFont, 0xFFFFFFFF, 0, SHADOW_NONE);
  // The font must be unready before SetText, so that the preload asked for has to wait for a later
  // Render.
  m_Metrics.m_bReady = false;
  p->SetText("later", 0, true);
  RecordingDrawLayer layer;
  p->Render(layer);
  EXPECT_TRUE(layer.m_arrTexts.empty());
  EXPECT_TRUE(m_Metrics.m_arrPreloaded.empty());
  m_Metrics.m_bReady = true;
  p->Render(layer);
  p->Render(layer);
  EXPECT_EQ(m_Metrics.m_arrPreloaded, std::vector<std::string>{"font_arial_16:later"});
  p->SetText("now", 0, true);
  // Setting the same text again adds no preload: the two recorded are "later" and "now".
  p->SetText("now", 0, true);
  EXPECT_EQ(m_Metrics.m_arrPreloaded.size(), 2u);
  EXPECT_EQ(layer.m_arrTexts.size(), 2u);
}

}  // namespace
