/*
 * Holds one process-wide pointer to the installed source, which is borrowed, not owned; it starts
 * at and falls back to a built-in source, so Current() needs no null check.
 */
#include "interface/ui/ui_resources.h"

namespace {

class NoResources : public UIResourceSource {
 public:
  RenderResource* GetTexture(const std::string&) override { return nullptr; }
  RenderResource* GetFont(const std::string&) override { return nullptr; }
};

NoResources s_NoResources;
UIResourceSource* s_pInstalled = &s_NoResources;

}  // namespace

UIResourceSource& UIResourceSource::Current() { return *s_pInstalled; }

void UIResourceSource::Install(UIResourceSource* pSource) {
  s_pInstalled = pSource ? pSource : &s_NoResources;
}
