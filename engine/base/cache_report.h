#pragma once

// The three ways a cache refuses to store an object. The board-games client reports
// none of them; a client that shows soft assertions installs a reporter that shows
// the text.
inline constexpr const char* CACHE_NULL_POINTER_TEXT = "Cache: store null pointer is prohibited.";
inline constexpr const char* CACHE_POINTER_STORED_TEXT = "Cache: pointer already stored.";
inline constexpr const char* CACHE_ID_DUPLICATED_TEXT = "Cache: identifier duplicated.";

using CacheRefusalReporter = void (*)(const char* szText);

// Installs the reporter for every cache; null (the default) reports nothing.
void SetCacheRefusalReporter(CacheRefusalReporter pfnReporter);
void ReportCacheRefusal(const char* szText);
