/*
 * Passes refusal texts to the one installed reporter, or drops them without one.
 */
#include "engine/base/cache_report.h"

namespace {
CacheRefusalReporter g_pfnReporter = nullptr;
}

void SetCacheRefusalReporter(CacheRefusalReporter pfnReporter) { g_pfnReporter = pfnReporter; }

void ReportCacheRefusal(const char* szText) {
  if (g_pfnReporter) g_pfnReporter(szText);
}
