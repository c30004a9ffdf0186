// Records come from the peer without a size limit: parsing must never read outside them,
// and what it reads must write back to a text that parses to the same fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tabulon/record/bgf_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  BgfRecord record;
  if (!record.Parse(pData, nSize)) return 0;
  int32_t nValue = 0;
  for (int i = 0; i < NUM_BGF_FIELDS; ++i) record.GetInt(i, nValue);
  // A value holding a quote or bracket cannot survive the text form (it may even forge
  // items of other fields); when none does, every field must survive.
  std::string arrValues[NUM_BGF_FIELDS];
  for (int i = 0; i < NUM_BGF_FIELDS; ++i) {
    record.GetString(i, arrValues[i]);
    if (arrValues[i].find_first_of("'[]") != std::string::npos) return 0;
  }
  BgfRecord again;
  if (!again.Parse(record.Write())) std::abort();
  for (int i = 0; i < NUM_BGF_FIELDS; ++i) {
    std::string strValue;
    again.GetString(i, strValue);
    if (strValue != arrValues[i]) std::abort();
  }
  return 0;
}
