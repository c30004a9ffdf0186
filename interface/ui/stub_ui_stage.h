// The interface on stand-ins, for fuzz targets and benchmarks that build windows outside a
// test fixture: the fixed-width test font, named stub textures and fonts, a fixed frame
// step and a back buffer of 1024 x 768. Leaving it releases the window manager and empties
// the scene tree and the element caches, so the next input or run starts on a clean
// interface. Declare it before the windows it carries, so they go first.
#pragma once

#include <cstdint>

#include "engine/base/cache.h"
#include "engine/scene/fixed_text_metrics.h"
#include "engine/scene/render_item.h"
#include "interface/ui/stub_ui_resources.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

class StubUIStage {
 public:
  StubUIStage(int32_t nCharWidth, float fStep) : m_Metrics(nCharWidth) {
    UIResourceSource::Install(&m_Resources);
    UIElementAnimated::SetClock([fStep] { return fStep; });
    UIWindowManager::Instance()->OnResize(1024, 768);
  }
  ~StubUIStage() {
    UIWindowManager::Instance()->Release();
    RenderRoot::Instance()->DestroyChildren();
    Cache<UIElement>::Instance()->Clear();
    Cache<UIElementGroup>::Instance()->Clear();
    UIElementAnimated::SetClock(nullptr);
    UIResourceSource::Install(nullptr);
  }
  StubUIStage(const StubUIStage&) = delete;
  StubUIStage& operator=(const StubUIStage&) = delete;

 private:
  FixedTextMetrics m_Metrics;
  StubUIResources m_Resources;
};
