/*
 * Keeps the looks of the pieces in one table searched by letter, where an unlisted letter gets
 * height 0 and no random turn, and scales a random draw to a yaw.
 */
#include "tabulon/view/token_looks.h"

namespace {

struct TokenLook {
  char cUpper;
  float fHeight;
  bool bRandomYaw;
};

constexpr TokenLook LOOKS[] = {
    {'P', 218, true},  {'K', 404, false}, {'Q', 345, true}, {'R', 225, true},
    {'B', 307, false}, {'N', 290, false}, {'M', 100, true}, {'T', 200, true},
    {'H', 65, true},   {'O', 30, true},   {'Z', 30, false}, {'X', 30, false},
};

const TokenLook* FindLook(char cUpper) {
  for (const TokenLook& look : LOOKS) {
    if (look.cUpper == cUpper) return &look;
  }
  return nullptr;
}

}  // namespace

float TokenHeight(char cUpper) {
  const TokenLook* pLook = FindLook(cUpper);
  return pLook ? pLook->fHeight : 0.0f;
}

bool HasRandomYaw(char cUpper) {
  const TokenLook* pLook = FindLook(cUpper);
  return pLook && pLook->bRandomYaw;
}

// The mask keeps r within 0 to 32767: 16384 gives 180.005, cut to 180, and only 32767 after the
// mask reaches 360.
int YawOfDraw(int r) { return static_cast<int>((r & 0x7FFF) * 360.0 / 32767); }
