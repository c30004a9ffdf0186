/*
 * Answers questions about a piece kind from one constant table indexed by the kind's number.
 * Numbers outside it, GEM_NONE among them, get a neutral answer instead of an out-of-range read.
 */
#include "arcadion/gems/gems_types.h"

namespace {

struct GemKindInfo {
  const char* szName;
  int32_t nCoin;
  uint32_t nPoints;
};

// Rows must follow the order of GemPiece. A kind added without its row would still compile and
// leave the last row zeroed, with a null name and coin 0, which is GEM_CLUB.
constexpr GemKindInfo ARR_KINDS[NUM_GEM_KINDS] = {
    {"Club", GEM_COIN_10, 10},        {"Heart", GEM_COIN_10, 10},
    {"Spade", GEM_COIN_10, 10},       {"Diamond", GEM_COIN_10, 10},
    {"Seven", GEM_COIN_25, 25},       {"Clover", GEM_COIN_25, 25},
    {"Horseshoe", GEM_COIN_25, 25},   {"Crown", GEM_COIN_50, 50},
    {"Pot_Empty", GEM_COIN_50, 50},   {"Pot_Gold_01", GEM_COIN_50, 50},
    {"Pot_Gold_02", GEM_COIN_50, 50}, {"Pot_Gold_03", GEM_COIN_50, 50},
    {"Pot_Gold_04", GEM_COIN_50, 50}, {"Joker", GEM_COIN_50, 50},
    {"Coin_10", GEM_COIN_10, 10},     {"Coin_25", GEM_COIN_25, 25},
    {"Coin_50", GEM_COIN_50, 50},
};

bool IsKind(int32_t nKind) { return nKind >= 0 && nKind < NUM_GEM_KINDS; }

}  // namespace

int32_t GemCoinOf(int32_t nKind) { return IsKind(nKind) ? ARR_KINDS[nKind].nCoin : GEM_NONE; }
uint32_t GemPointsOf(int32_t nKind) { return IsKind(nKind) ? ARR_KINDS[nKind].nPoints : 0; }
bool IsGemCoin(int32_t nKind) { return nKind >= GEM_COIN_10 && nKind <= GEM_COIN_50; }
const char* GemPieceName(int32_t nKind) {
  return IsKind(nKind) ? ARR_KINDS[nKind].szName : "PIECE_NONE";
}
