// What every native interface test stands on: the fixed-width test font (8 pixels a
// character), named stand-ins for textures and fonts, a fixed frame step, a back buffer of
// 1024 x 768, and a clean window manager, scene tree and element caches afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/cache.h"
#include "engine/scene/fixed_text_metrics.h"
#include "engine/scene/render_item.h"
#include "interface/ui/stub_ui_resources.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

class UITest : public ::testing::Test {
 protected:
  static constexpr float FRAME_STEP = 0.1f;

  void SetUp() override {
    UIResourceSource::Install(&m_Resources);
    UIElementAnimated::SetClock([this] { return m_fStep; });
    Manager()->OnResize(1024, 768);
  }
  void TearDown() override {
    Manager()->Release();
    RenderRoot::Instance()->DestroyChildren();
    Cache<UIElement>::Instance()->Clear();
    Cache<UIElementGroup>::Instance()->Clear();
    UIElementAnimated::SetClock(nullptr);
    UIResourceSource::Install(nullptr);
  }

  static UIWindowManager* Manager() { return UIWindowManager::Instance(); }
  RenderResource* Font(const char* szName = "font_arial_16") { return m_Resources.Get(szName); }

  // Pops every queued event as "kind:code:param[:text]".
  std::vector<std::string> DrainEvents() {
    std::vector<std::string> arrEvents;
    UIEvent event;
    while (Manager()->PopEvent(event)) {
      std::string str = std::to_string(event.m_nKind) + ":" + std::to_string(event.m_nCode) + ":" +
                        std::to_string(event.m_nParam);
      arrEvents.push_back(event.m_strText.empty() ? str : str + ":" + event.m_strText);
    }
    return arrEvents;
  }

  FixedTextMetrics m_Metrics{8};
  StubUIResources m_Resources;
  float m_fStep = FRAME_STEP;
};
