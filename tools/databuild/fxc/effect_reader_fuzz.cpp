// The reader guards the client's loader against malformed binaries: it must give an
// answer, never crash, for any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/databuild/fxc/effect_binary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  fxc::Effect effect;
  std::string strError;
  if (fxc::ReadEffect(std::vector<uint8_t>(pData, pData + nSize), effect, strError))
    (void)fxc::WriteEffect(effect);
  return 0;
}
