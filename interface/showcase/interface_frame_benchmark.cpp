// One frame of the playing screen's interface: 18 game windows built, the showcase window
// open and two others shown, the dark overlay up; the frame drains the event queue, runs
// the windows' updates and draws the desktop's tree into a recording layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/recording_draw_layer.h"
#include "interface/showcase/showcase_window.h"
#include "interface/ui/stub_ui_stage.h"
#include "interface/ui/ui_window_manager.h"

namespace {

// A game window of the usual form: a titled frame, a text and a row of menu buttons.
class MenuWindow : public UIPaneFramed {
 public:
  MenuWindow(int32_t nId, FrameGrid grid, int32_t nButtons)
      : m_nId(nId), m_Grid(grid), m_nButtons(nButtons) {}
  bool Create() override {
    if (!CreateFrame(m_nId, m_Grid, true)) return false;
    SetText("Window " + std::to_string(m_nId), true);
    SetCellsState(1, m_Grid.nRows - 5);
    for (int32_t i = 0; i < m_nButtons; ++i) {
      UIControlButton* p = UIWindowManager::Instance()->CreateButton(m_pWndMain, true);
      p->Create(UIS_HCENTER | UIS_TOP, true, {0, 46 + 40 * i}, {0, 0, 128, 32}, {});
      p->SetText("Command");
      p->SetID(20 + i);
      p->SetFlags(UIF_ACTIVE);
      m_arrButtons.push_back(p);
    }
    m_pWndMain->SetVisible(false);
    return true;
  }
  void Update() override { UpdateWaitAnimation(); }

 private:
  int32_t m_nId;
  FrameGrid m_Grid;
  int32_t m_nButtons;
};

struct Screen {
  Screen() {
    UIWindowManager* pManager = UIWindowManager::Instance();
    pManager->CreateDarkFullScreen();
    for (int32_t i = 0; i < 17; ++i) {
      arrWindows.push_back(
          std::make_unique<MenuWindow>(i + 1, FrameGrid{14 + i % 4, 10 + i % 6}, 1 + i % 4));
      arrWindows.back()->Create();
    }
    showcase.Create();
    pManager->UpdateLayout();
    arrWindows[3]->GetMainWindow()->SetVisible(true);
    arrWindows[7]->GetMainWindow()->SetVisible(true);
    pManager->ShowModal(showcase.GetMainWindow());
  }
  void Frame(RecordingDrawLayer& layer) {
    UIEvent event;
    while (UIWindowManager::Instance()->PopEvent(event)) showcase.HandleEvent(event);
    for (auto& pWindow : arrWindows)
      if (pWindow->GetMainWindow()->IsVisible()) pWindow->Update();
    showcase.Update();
    layer.Clear();
    UIWindowManager::Instance()->GetDesktop()->GetRenderGroup()->Render(layer);
  }

  StubUIStage stage{8, 0.016f};
  std::vector<std::unique_ptr<MenuWindow>> arrWindows;
  ShowcaseWindow showcase;
};

}  // namespace

static void BM_InterfaceFrame18Windows3Shown(benchmark::State& state) {
  Screen screen;
  RecordingDrawLayer layer;
  for (auto _ : state) {
    screen.Frame(layer);
    benchmark::DoNotOptimize(layer.m_nCalls);
  }
  state.counters["draw_calls"] = double(layer.m_nCalls);
  state.counters["quads"] = double(layer.m_arrQuads.size());
  state.counters["texts"] = double(layer.m_arrTexts.size());
}
BENCHMARK(BM_InterfaceFrame18Windows3Shown);
