// The reader guards the client's loader against malformed binaries: it must give an
// answer, never crash, for any bytes. What it accepts is an effect the writer can express:
// written again, it must read back to the same effect, and writing that gives the same
// bytes (the reader may accept layouts the writer never makes, so the first bytes are not
// compared).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/databuild/fxc/effect_binary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  fxc::Effect effect;
  std::string strError;
  if (!fxc::ReadEffect(std::vector<uint8_t>(pData, pData + nSize), effect, strError)) return 0;
  const std::vector<uint8_t> arrWritten = fxc::WriteEffect(effect);
  fxc::Effect again;
  if (!fxc::ReadEffect(arrWritten, again, strError) || !(again == effect)) std::abort();
  if (fxc::WriteEffect(again) != arrWritten) std::abort();
  return 0;
}
