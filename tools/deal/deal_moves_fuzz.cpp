// Move lists come from players' reports: any text must give an answer (a played or a
// refused move), never a crash, and no move may lose or duplicate a card.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "tools/deal/deal_table.h"

namespace {

void CheckEveryCardInOnePile(const CardGame& game) {
  std::set<const Card*> setSeen;
  for (int32_t p = 0; p < game.GetPileCount(); ++p)
    for (const Card* pCard : game.GetPile(p)->m_arrCards)
      if (!setSeen.insert(pCard).second || pCard->m_pPile != game.GetPile(p)) std::abort();
  if (setSeen.size() != static_cast<size_t>(game.GetCardCount())) std::abort();
}

}  // namespace

// The first byte picks the solitaire, the rest is the move list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static const uint32_t ARR_KINDS[] = {GAME_TYPE_FREECELL, GAME_TYPE_KLONDIKE,
                                       GAME_TYPE_SPIDER,   GAME_TYPE_TRIPLE_PEAKS,
                                       GAME_TYPE_FOURTEEN, GAME_TYPE_GET_ELEVEN};
  if (nSize == 0) return 0;
  std::unique_ptr<DealTable> pTable =
      DealTable::Deal(ARR_KINDS[pData[0] % 6], SeedsFromGameId(pData[0]));
  std::stringstream stream(std::string(reinterpret_cast<const char*>(pData + 1), nSize - 1));
  std::string strError;
  for (std::string strMove; stream >> strMove;) pTable->Play(strMove, strError);
  CheckEveryCardInOnePile(pTable->GetGame());
  (void)pTable->ResultText();
  return 0;
}
