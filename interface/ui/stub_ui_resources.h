// Named stand-ins for the interface's textures and fonts, for native tests, fuzzing and
// benchmarks: every name gives a created resource of that name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/stub_render_resource.h"
#include "interface/ui/ui_resources.h"

class StubUIResources : public UIResourceSource {
 public:
  RenderResource* GetTexture(const std::string& strName) override { return Get(strName); }
  RenderResource* GetFont(const std::string& strName) override { return Get(strName); }
  RenderResource* Get(const std::string& strName) {
    std::unique_ptr<StubRenderResource>& p = m_mapResources[strName];
    if (!p) p = std::make_unique<StubRenderResource>(strName);
    return p.get();
  }

 private:
  std::map<std::string, std::unique_ptr<StubRenderResource>> m_mapResources;
};
