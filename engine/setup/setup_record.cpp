/*
 * Builds the default setup record and moves names in and out of its fixed 16-byte fields.
 */
#include "engine/setup/setup_record.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint8_t DEFAULT_OPTIONS[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
}

SetupRecord::SetupRecord(uint32_t nDefaultGameKind) {
  // Must come before the assignments; it also clears the reserved bytes, so default records are
  // equal byte for byte.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  nGameKind = nDefaultGameKind;
  nMode = MODE_OFFLINE;
  NumOfSets = 1;
  std::memcpy(arrOptions, DEFAULT_OPTIONS, sizeof(arrOptions));
}

std::string SetupRecord::GetName(const char (&szName)[SETUP_NAME_SIZE]) {
  // Without a NUL the search ends at the field's end.
  const char* pEnd = std::find(szName, szName + SETUP_NAME_SIZE, '\0');
  return std::string(szName, pEnd);
}

void SetupRecord::SetName(char (&szName)[SETUP_NAME_SIZE], std::string_view strName) {
  std::memset(szName, 0, SETUP_NAME_SIZE);
  std::memcpy(szName, strName.data(), std::min(strName.size(), SETUP_NAME_SIZE - 1));
}
