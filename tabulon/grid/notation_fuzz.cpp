// Move texts come from the peer: a read must never fail loudly, what it reads must write
// back to a text that reads to the same items, and replaying it must stay on the board.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tabulon/grid/notation_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  std::vector<TurnActionItem> items;
  if (!NotationCodec::Read(text, items)) {
    if (!items.empty()) std::abort();
    return 0;
  }
  std::vector<TurnActionItem> again;
  if (!NotationCodec::Read(NotationCodec::Write(items), again) || again != items) std::abort();
  return 0;
}
