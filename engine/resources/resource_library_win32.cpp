// The resource library of the programs: Windows modules, the Direct3D device of the
// render context, the registry setting D3DLowMemory and the resource cache.
#include <chrono>

#include "engine/base/cache.h"
#include "engine/render_base/render_device_win32.h"
#include "engine/resources/library_store_win32.h"
#include "engine/resources/render_resource.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/settings/game_property.h"
#include "engine/trace/trace_log.h"

namespace {

// Where a pass over the resources spent its time, by kind, for the start-up benchmark:
// "resource pass <ms>: texture <n> <ms>, mesh <n> <ms>, font ..., effect ..., other ...".
class PassTimes {
 public:
  // Files one call under its resource's kind; the time is summed in microseconds, so many calls
  // shorter than a millisecond still add up.
  void Add(const RenderResource& resource, int64_t nUs) {
    const int nKind = KindOf(resource);
    ++m_arrCount[nKind];
    m_arrUs[nKind] += nUs;
  }
  // The indexes follow the numbers KindOf returns, so a new kind needs a change there, in both
  // array sizes and in this format.
  void Trace(int64_t nTotalUs) const {
    LUDO_TRACE(
        "resource pass %lld: texture %d %lld, mesh %d %lld, font %d %lld, effect %d %lld, "
        "other %d %lld",
        Ms(nTotalUs), m_arrCount[0], Ms(m_arrUs[0]), m_arrCount[1], Ms(m_arrUs[1]), m_arrCount[2],
        Ms(m_arrUs[2]), m_arrCount[3], Ms(m_arrUs[3]), m_arrCount[4], Ms(m_arrUs[4]));
  }
  // A steady clock never steps back, so the difference of two readings cannot be negative when the
  // system time is changed.
  static int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  }

 private:
  // Drops the fraction, 1999 us giving 1, so the printed kinds can sum to less than the printed
  // total. The cast matches %lld in the format.
  static long long Ms(int64_t nUs) { return static_cast<long long>(nUs / 1000); }
  static int KindOf(const RenderResource& resource) {
    if (dynamic_cast<const RenderResourceTexture*>(&resource)) return 0;
    if (dynamic_cast<const RenderResourceMesh*>(&resource)) return 1;
    if (dynamic_cast<const RenderResourceFont*>(&resource)) return 2;
    if (dynamic_cast<const RenderResourceEffect*>(&resource)) return 3;
    return 4;
  }
  int m_arrCount[5] = {};
  int64_t m_arrUs[5] = {};
};

class LibraryHostWin32 : public LibraryHost {
 public:
  bool HasDevice() override { return RenderDevice::Current()->GetDevice() != nullptr; }
  void EvictManagedResources() override {
    // With no device there is nothing to evict, and the call does nothing.
    if (IDirect3DDevice9* pDevice = RenderDevice::Current()->GetDevice())
      pDevice->EvictManagedResources();
  }
  uint32_t GetTextureMemoryMB() override {
    IDirect3DDevice9* pDevice = RenderDevice::Current()->GetDevice();
    // Bytes to whole megabytes: 268435456 >> 20 is 256. Without a device the answer is 0.
    return pDevice ? pDevice->GetAvailableTextureMem() >> 20 : 0;
  }
  uint32_t GetLowMemorySetting() override {
    return GameProperty::Instance()->GetValue(PROP_D3D_LOW_MEMORY);
  }
  void WriteLowMemorySetting(uint32_t nValue) override {
    GameProperty::Instance()->SetValue(nValue, PROP_D3D_LOW_MEMORY, true);
  }
  bool ForEachResource(bool (*op)(RenderResource&)) override {
    // Only a traced run pays for the clock readings; both paths visit the same items in the same
    // order and stop at the first false.
    if (TraceLog::Instance()->IsOn()) return ForEachTimed(op);
    for (RenderResource* pResource : Cache<RenderResource>::Instance()->Items())
      if (!op(*pResource)) return false;
    return true;
  }

 private:
  static bool ForEachTimed(bool (*op)(RenderResource&)) {
    PassTimes times;
    const int64_t nStartUs = PassTimes::NowUs();
    // Stays true for an empty cache, as in the untimed loop.
    bool bAll = true;
    for (RenderResource* pResource : Cache<RenderResource>::Instance()->Items()) {
      const int64_t nUs = PassTimes::NowUs();
      bAll = op(*pResource);
      // Added before the break, so the resource that stopped the pass is counted with its time
      // too.
      times.Add(*pResource, PassTimes::NowUs() - nUs);
      if (!bAll) break;
    }
    // Traced for a stopped pass as well. The total also covers the sorting by kind between the
    // calls.
    times.Trace(PassTimes::NowUs() - nStartUs);
    return bAll;
  }
};

}  // namespace

ResourceLibrary* ResourceLibrary::Instance() {
  // The store, host and error sink are built before the library that is handed them, and as
  // statics are destroyed after it. Keep them above it.
  static LibraryStoreWin32 s_Store;
  static LibraryHostWin32 s_Host;
  static ApplicationErrorSink s_Errors;
  static ResourceLibrary s_Library(s_Store, s_Host, s_Errors);
  // The comma expression calls SetOwner for its effect and yields true; as a static initializer it
  // runs once, on the first call of Instance.
  static bool s_bOwner = (Cache<RenderResource>::Instance()->SetOwner(true), true);
  (void)s_bOwner;
  return &s_Library;
}
