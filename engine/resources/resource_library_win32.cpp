// The resource library of the programs: Windows modules, the Direct3D device of the
// render context, the registry setting D3DLowMemory and the resource cache.
#include "engine/base/cache.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/library_store_win32.h"
#include "engine/resources/render_resource.h"
#include "engine/resources/resource_library.h"
#include "engine/settings/game_property.h"

namespace {

class LibraryHostWin32 : public LibraryHost {
 public:
  bool HasDevice() override { return RenderContext::Instance()->GetDevice() != nullptr; }
  void EvictManagedResources() override {
    if (IDirect3DDevice9* pDevice = RenderContext::Instance()->GetDevice())
      pDevice->EvictManagedResources();
  }
  uint32_t GetTextureMemoryMB() override {
    IDirect3DDevice9* pDevice = RenderContext::Instance()->GetDevice();
    return pDevice ? pDevice->GetAvailableTextureMem() >> 20 : 0;
  }
  uint32_t GetLowMemorySetting() override {
    return GameProperty::Instance()->GetValue(PROP_D3D_LOW_MEMORY);
  }
  void WriteLowMemorySetting(uint32_t nValue) override {
    GameProperty::Instance()->SetValue(nValue, PROP_D3D_LOW_MEMORY, true);
  }
  bool ForEachResource(bool (*op)(RenderResource&)) override {
    for (RenderResource* pResource : Cache<RenderResource>::Instance()->Items())
      if (!op(*pResource))
        return false;
    return true;
  }
};

}  // namespace

ResourceLibrary* ResourceLibrary::Instance() {
  static LibraryStoreWin32 s_Store;
  static LibraryHostWin32 s_Host;
  static ApplicationErrorSink s_Errors;
  static ResourceLibrary s_Library(s_Store, s_Host, s_Errors);
  static bool s_bOwner = (Cache<RenderResource>::Instance()->SetOwner(true), true);
  (void)s_bOwner;
  return &s_Library;
}
