/*
 * Checks the framed window base through a small concrete window: the tile of each frame and
 * background cell, the text container's rectangle, separators, the waiting pulse and the disabling
 * of buttons. Each test picks a grid, calls Create and then reads the elements that were made,
 * with rows of cells turned into digit strings for comparison. The expected sizes follow from
 * 16-pixel cells and a one-cell frame. Positions on the screen are read only after a layout pass.
 */
#include "interface/frame/ui_pane_framed.h"

#include "interface/ui/ui_test_fixture.h"

namespace {

class TestWindow : public UIPaneFramed {
 public:
  TestWindow(FrameGrid grid, bool bTitled) : m_Grid(grid), m_bTitled(bTitled) {}
  bool Create() override { return CreateFrame(7, m_Grid, m_bTitled); }
  FrameGrid m_Grid;
  bool m_bTitled;
};

// The tiles of a run of cells, as one digit each.
std::string Tiles(const UIElementGroup& run) {
  // One digit per cell is enough because the tile numbers stay below 10: 0 to 7 for the frame, 0
  // to 2 for the background.
  std::string str;
  for (const UIElement* pCell : run.m_arrElements) str += char('0' + pCell->m_nCurrentCell);
  return str;
}

class FramedWindowTest : public UITest {
 protected:
  // The window's element runs in creation order: top, bottom, left, right, then the rows.
  std::vector<UIElementGroup*> Runs(const TestWindow& window) {
    // The cast leaves out the text container, which is a plain element and not a group.
    std::vector<UIElementGroup*> arrRuns;
    for (UIItem* pItem : window.GetMainWindow()->m_arrElements)
      if (auto* pRun = dynamic_cast<UIElementGroup*>(pItem)) arrRuns.push_back(pRun);
    return arrRuns;
  }
};

TEST_F(FramedWindowTest, AGridOfCellsGivesAFramedWindowCentredOnTheScreen) {
  TestWindow window({17, 20}, false);
  ASSERT_TRUE(window.Create());
  // Centring takes effect in the layout pass, so the positions below need this call first.
  Manager()->UpdateLayout();
  UIControlBase* pMain = window.GetMainWindow();
  EXPECT_EQ(pMain->GetID(), 7);
  EXPECT_EQ(pMain->GetRect().nWidth, 272);
  EXPECT_EQ(pMain->GetRect().nHeight, 320);
  EXPECT_EQ(pMain->GetRect().x, (1024 - 272) / 2);
  EXPECT_EQ(pMain->GetRect().y, (768 - 320) / 2);
  std::vector<UIElementGroup*> arrRuns = Runs(window);
  // Twenty grid rows less the two frame rows leave 18 background rows after the four frame runs.
  ASSERT_EQ(arrRuns.size(), 4u + 18u);
  EXPECT_EQ(Tiles(*arrRuns[0]), "0" + std::string(15, '1') + "2");
  EXPECT_EQ(Tiles(*arrRuns[1]), "5" + std::string(15, '6') + "7");
  EXPECT_EQ(Tiles(*arrRuns[2]), std::string(18, '3'));
  EXPECT_EQ(Tiles(*arrRuns[3]), std::string(18, '4'));
  // The side runs start one cell down, so their last cell, 17, lies at 16 + 17 * 16 = 288.
  EXPECT_EQ(arrRuns[3]->GetElement(17)->m_nX, pMain->GetRect().x + 256);
  EXPECT_EQ(arrRuns[3]->GetElement(17)->m_nY, pMain->GetRect().y + 288);
  EXPECT_EQ(arrRuns[1]->GetElement(0)->m_nY, pMain->GetRect().y + 304);
  EXPECT_EQ(Tiles(*window.m_arrBackgroundRows[0]), std::string(15, '0'));
  const ScreenRect text = window.m_pItemTextContainer->GetRect();
  EXPECT_EQ(text.x - pMain->GetRect().x, 16);
  EXPECT_EQ(text.nWidth, 240);
  EXPECT_EQ(text.nHeight, 288);
}

TEST_F(FramedWindowTest, ATitledWindowHasATitleBandAndLine) {
  TestWindow window({14, 14}, true);
  ASSERT_TRUE(window.Create());
  window.SetText("Resign", true);
  window.SetText("ignored: no second line", false);
  const UIElement& title = *window.m_pItemTextContainer;
  // No layout pass has run here, so the coordinates are those given to the container, without the
  // window's offset.
  EXPECT_EQ(title.GetRect().x, 32);
  EXPECT_EQ(title.GetRect().y, 24);
  EXPECT_EQ(title.GetRect().nWidth, 160);
  ASSERT_EQ(title.GetNumStrings(), 1);
  EXPECT_EQ(title.m_arrLines[0].GetText(), "Resign");
  EXPECT_EQ(title.m_arrLines[0].GetRect().nWidth, 160);
  EXPECT_TRUE(title.m_bNoTexture);
  // Fourteen columns leave 12 interior cells, of which the band takes the middle 10.
  EXPECT_EQ(Tiles(*window.m_arrBackgroundRows[0]), "0" + std::string(10, '1') + "0");
  EXPECT_EQ(Tiles(*window.m_arrBackgroundRows[1]), "0" + std::string(10, '1') + "0");
  EXPECT_EQ(Tiles(*window.m_arrBackgroundRows[2]), std::string(12, '0'));
}

TEST_F(FramedWindowTest, SeparatorsSpanTheRowLessTheFirstColumnAtEachSideAndClampTheRow) {
  TestWindow wide({17, 20}, false);
  ASSERT_TRUE(wide.Create());
  wide.SetCellsState(1, 5);
  EXPECT_EQ(Tiles(*wide.m_arrBackgroundRows[5]), "0" + std::string(13, '2') + "0");
  TestWindow tall({14, 14}, false);
  ASSERT_TRUE(tall.Create());
  // Twelve rows exist, so row 40 becomes row 11. Below, column -3 becomes 0 and leaves no margin,
  // and row -1 becomes row 0.
  tall.SetCellsState(1, 40);
  EXPECT_EQ(Tiles(*tall.m_arrBackgroundRows[11]), "0" + std::string(10, '2') + "0");
  tall.SetCellsState(-3, -1);
  EXPECT_EQ(Tiles(*tall.m_arrBackgroundRows[0]), std::string(12, '2'));
}

TEST_F(FramedWindowTest, ATwoRowWindowHasNoSidesAndItsTextTakesTheFullHeight) {
  TestWindow window({20, 2}, false);
  ASSERT_TRUE(window.Create());
  std::vector<UIElementGroup*> arrRuns = Runs(window);
  ASSERT_EQ(arrRuns.size(), 4u);
  // The side runs are still created, with no cells, which is why four runs are counted above.
  EXPECT_EQ(arrRuns[2]->GetNumStates(), 0);
  EXPECT_TRUE(window.m_arrBackgroundRows.empty());
  const ScreenRect text = window.m_pItemTextContainer->GetRect();
  EXPECT_EQ(text.x, 16);
  EXPECT_EQ(text.y, 0);
  EXPECT_EQ(text.nWidth, 288);
  EXPECT_EQ(text.nHeight, 32);
  window.SetCellsState(0, 0);  // no rows: nothing happens
}

TEST_F(FramedWindowTest, TheWaitingPulseStaysWithinItsAlphasAndStopsWhenHidden) {
  // 5000 ms cover more than two periods, so the samples pass through both ends of the range.
  for (uint32_t t = 0; t < 5000; t += 7) {
    const uint32_t nAlpha = WaitAnimationAlpha(t);
    ASSERT_GE(nAlpha, 120u) << t;
    ASSERT_LE(nAlpha, 240u) << t;
  }
  EXPECT_EQ(WaitAnimationAlpha(0), 180u);
  TestWindow window({17, 4}, false);
  ASSERT_TRUE(window.Create());
  // An untitled container starts without lines; the check below reads the line at index 1.
  window.m_pItemTextContainer->AddString(2, Font(), 0, 0, 0);
  // 523 * 0.003 = 1.569 is just short of the sine's peak, and the cast drops the fraction, so the
  // alpha is 239 (0xEF) and not 240.
  UIPaneFramed::SetMillisecondClock([] { return 523u; });  // a quarter period: the top
  window.UpdateWaitAnimation();
  EXPECT_TRUE(window.IsRunning());
  EXPECT_EQ(window.m_pItemTextContainer->m_arrLines[1].m_nColour, 0xEFBDD39Au);
  window.GetMainWindow()->SetVisible(false);
  window.UpdateWaitAnimation();
  EXPECT_FALSE(window.IsRunning());
  // The clock is static and shared by all framed windows, so it is cleared for the tests that
  // follow.
  UIPaneFramed::SetMillisecondClock(nullptr);
}

TEST_F(FramedWindowTest, EnableButtonFindsTheFirstRegisteredButtonOfTheCommand) {
  TestWindow window({14, 14}, false);
  ASSERT_TRUE(window.Create());
  // Two buttons share id 24 so that the test can tell the first match from the second.
  for (int32_t nId : {21, 24, 24}) {
    UIControlButton* p = Manager()->CreateButton(window.GetMainWindow(), true);
    p->Create(UIS_HCENTER | UIS_TOP, true, {0, 46}, {0, 0, 128, 32}, {});
    p->SetID(nId);
    p->SetFlags(UIF_ACTIVE);
    window.m_arrButtons.push_back(p);
  }
  window.EnableButton(24, true);
  EXPECT_TRUE(window.m_arrButtons[1]->TestFlags(UIF_DISABLED));
  EXPECT_FALSE(window.m_arrButtons[2]->TestFlags(UIF_DISABLED));
  // No button has id 99, so the call must leave the others as they were.
  window.EnableButton(99, true);
  EXPECT_TRUE(window.m_arrButtons[0]->TestFlags(UIF_ACTIVE));
}

}  // namespace
