// Sections: kinds and seeds, the table as text, dealing, moves.
#include "tools/deal/deal_table.h"

#include <cctype>
#include <map>

#include "engine/random/random_mt.h"
#include "solvane/session/game.h"
#include "tools/lobby/lobby_options.h"

namespace {

// The '?' fills index 0, so SplitPileName can take a find result of 0 as no pile type. PileName
// indexes this string with the type itself, so a new type needs its letter at exactly the place of
// its enum value.
constexpr char PILE_LETTERS[] = "?SWTFCRP";  // by PileType

// Both ways in pass through here: numbers given to ParseSolitaireKind and kinds given to Deal. A
// kind added here also needs its name in MAP_NAMES to be reachable by name.
bool IsSolitaire(uint32_t nKind) {
  switch (nKind) {
    case GAME_TYPE_FREECELL:
    case GAME_TYPE_KLONDIKE:
    case GAME_TYPE_SPIDER:
    case GAME_TYPE_TRIPLE_PEAKS:
    case GAME_TYPE_FOURTEEN:
    case GAME_TYPE_GET_ELEVEN:
      return true;
    default:
      return false;
  }
}

// "T3" -> type and number; "F" -> type and -1 (any). False for anything else.
bool SplitPileName(const std::string& strName, int32_t& nType, int32_t& nNumber) {
  // Three characters at most leave two digits for the number, so it cannot overflow below: "T12"
  // gives 12, "T123" is refused. The empty name is tested first because strName[0] would have
  // nothing to match.
  const size_t nLetter = strName.empty() ? 0 : std::string(PILE_LETTERS).find(strName[0]);
  if (strName.empty() || nLetter == std::string::npos || nLetter == 0 || strName.size() > 3)
    return false;
  nType = static_cast<int32_t>(nLetter);
  nNumber = -1;
  if (strName.size() == 1) return true;
  nNumber = 0;
  for (size_t i = 1; i < strName.size(); ++i) {
    // The cast matters because isdigit is undefined for negative values, and move text may hold
    // any byte.
    if (!std::isdigit(static_cast<unsigned char>(strName[i]))) return false;
    nNumber = nNumber * 10 + (strName[i] - '0');
  }
  return true;
}

}  // namespace

// ---- kinds and seeds ---------------------------------------------------------------------
std::optional<uint32_t> ParseSolitaireKind(const std::string& strText) {
  static const std::map<std::string, uint32_t> MAP_NAMES = {
      {"freecell", GAME_TYPE_FREECELL}, {"klondike", GAME_TYPE_KLONDIKE},
      {"spider", GAME_TYPE_SPIDER},     {"triplepeaks", GAME_TYPE_TRIPLE_PEAKS},
      {"fourteen", GAME_TYPE_FOURTEEN}, {"geteleven", GAME_TYPE_GET_ELEVEN},
  };
  if (const auto it = MAP_NAMES.find(strText); it != MAP_NAMES.end()) return it->second;
  // Checked before stoul, which would throw on an empty string or a huge number and would read
  // "1x" as 1. With at most three digits the value stays below 1000.
  if (strText.empty() || strText.size() > 3 ||
      strText.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const uint32_t nKind = static_cast<uint32_t>(std::stoul(strText));
  return IsSolitaire(nKind) ? std::optional<uint32_t>(nKind) : std::nullopt;
}

DealSeeds SeedsFromGameId(uint32_t nGameId) {
  // Goes through the lobby's FillSeeds with only the game id set, so no second copy of the seed
  // formula has to be kept in step.
  SetupRecord record;
  record.nGameId = nGameId;
  FillSeeds(record);
  DealSeeds seeds;
  std::copy(std::begin(record.arrSeeds), std::end(record.arrSeeds), seeds.begin());
  return seeds;
}

// ---- the table as text -------------------------------------------------------------------
std::string PileName(const CardGame& game, const CardPile* pPile) {
  // The number is the count of piles of the same type that FindPile gives before this one: the
  // third column is two steps in and becomes "T2". FindNamedPile walks in the same order, so a
  // printed name can be played back.
  int32_t nNumber = 0;
  for (const CardPile* p = game.FindPile(pPile->m_nType); p && p != pPile;
       p = game.FindPile(pPile->m_nType, p))
    ++nNumber;
  return PILE_LETTERS[pPile->m_nType] + std::to_string(nNumber);
}

// One line a pile, in the game's pile order, cards from the bottom up.
std::string TableText(const CardGame& game) {
  std::string strText;
  for (int32_t p = 0; p < game.GetPileCount(); ++p) {
    const CardPile* pPile = game.GetPile(p);
    strText += PileName(game, pPile) + ":";
    for (const Card* pCard : pPile->m_arrCards)
      strText += (pCard->m_bFaceUp ? " " : " #") + pCard->GetLetters();
    strText += "\n";
  }
  return strText;
}

// ---- dealing -----------------------------------------------------------------------------
// The client seeds the process-wide generator from the record's seeds before it makes the
// game, and the card table opens the table once; so does the tool.
std::unique_ptr<DealTable> DealTable::Deal(uint32_t nKind, const DealSeeds& seeds) {
  // Tested before the generator is touched, so a refused kind leaves the process-wide random
  // sequence as it was.
  if (!IsSolitaire(nKind)) return nullptr;
  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<DealTable> pTable(new DealTable());
  // The generator is shared by the whole process: dealing a second table reseeds it, and later
  // draws of the first table then come from the second one's sequence.
  RandomMT::Instance()->SeedFromList(seeds.data(), seeds.size());
  SoloPair pair = MakeSoloGame(nKind, *pTable);
  pTable->m_pGame.reset(dynamic_cast<CardGame*>(pair.pGame.release()));
  if (!pTable->m_pGame) return nullptr;
  pTable->m_pGame->NewGame();
  pTable->m_pGame->OpenTable();
  return pTable;
}

uint32_t DealTable::NextRandom() { return RandomMT::Instance()->Next(); }

std::string DealTable::ResultText() {
  // The solved check runs before the text is built, so the score and the bonus printed below are
  // read after it.
  const bool bSolved = m_pGame->CheckSolved();
  return TableText(*m_pGame) + "score " + std::to_string(m_nScore) + "\nsolved " +
         (bSolved ? "yes" : "no") + "\nbonus " + std::to_string(m_pGame->GetSolvingBonus()) + "\n";
}

// ---- moves -------------------------------------------------------------------------------
// As the card table: the rules' step follows every action the game was handed.
bool DealTable::Play(const std::string& strMove, std::string& strError) {
  // Only the first '>' splits the move. A second one stays in the target name, where SplitPileName
  // refuses it as no digit. Text without an arrow, the empty string included, is taken as a click.
  const size_t nArrow = strMove.find('>');
  const bool bPlayed = nArrow == std::string::npos
                           ? Click(strMove, strError)
                           : Drag(strMove.substr(0, nArrow), strMove.substr(nArrow + 1), strError);
  if (bPlayed) m_pGame->AfterAction();
  return bPlayed;
}

CardPile* DealTable::FindNamedPile(const std::string& strName) const {
  int32_t nType = 0, nNumber = 0;
  if (!SplitPileName(strName, nType, nNumber)) return nullptr;
  CardPile* pPile = m_pGame->FindPile(nType);
  // A bare letter has number -1 and gives the first pile of its type; "T2" takes two steps
  // further. Running past the last pile gives null.
  for (int32_t i = 0; i < std::max(nNumber, 0) && pPile; ++i)
    pPile = m_pGame->FindPile(nType, pPile);
  return pPile;
}

// A refusal uses the comma operator: it stores the reason, then returns false. OnPileClicked
// reports nothing back, so a click on an uncovered pile counts as played whatever the game makes
// of it.
bool DealTable::Click(const std::string& strPile, std::string& strError) {
  CardPile* pPile = FindNamedPile(strPile);
  if (!pPile) return strError = "no pile " + strPile, false;
  if (pPile->IsCovered()) return strError = strPile + " is covered", false;
  m_pGame->OnPileClicked(pPile);
  return true;
}

bool DealTable::Drag(const std::string& strSource, const std::string& strTarget,
                     std::string& strError) {
  Card* pCard = FindSourceCard(strSource, strError);
  if (!pCard) return false;
  if (!CanPickUp(pCard)) return strError = pCard->GetLetters() + " cannot be picked up", false;
  CardPile* pTarget = FindTarget(strTarget, pCard);
  if (!pTarget) return strError = "no pile " + strTarget + " takes " + pCard->GetLetters(), false;
  // A drag onto the card's own pile is refused without asking the rules. Only a numbered target
  // such as "T0>T0" gets here that way, since FindTarget skips the own pile for a bare letter.
  if (pTarget == pCard->m_pPile || !m_pGame->TryMove(pCard, pTarget))
    return strError = pCard->GetLetters() + " does not go on " + strTarget, false;
  return true;
}

// "T3" its top card, "T3*2" the card under it, "hA" the only Ace of hearts.
Card* DealTable::FindSourceCard(const std::string& strSource, std::string& strError) const {
  const size_t nStar = strSource.find('*');
  // Piles are tried before cards. A name that fits no pile of this table falls through to the card
  // search, so "X1" ends as "no card or pile X1".
  if (CardPile* pPile = FindNamedPile(strSource.substr(0, nStar))) {
    const std::string strCount = nStar == std::string::npos ? "1" : strSource.substr(nStar + 1);
    // One or two characters keep atoi in range, and text that is no number gives 0, which the next
    // check refuses.
    const int32_t nCount =
        strCount.size() == 1 || strCount.size() == 2 ? std::atoi(strCount.c_str()) : 0;
    const int32_t nSize = static_cast<int32_t>(pPile->m_arrCards.size());
    // An empty pile is caught here too, as a count of 1 exceeds a size of 0. In a pile of four,
    // "T0*3" gives index 4 - 3 = 1, the second card from the bottom.
    if (nCount < 1 || nCount > nSize) return strError = "no card at " + strSource, nullptr;
    return pPile->m_arrCards[nSize - nCount];
  }
  Card* pFound = nullptr;
  for (int32_t i = 0; i < m_pGame->GetCardCount(); ++i)
    if (m_pGame->GetCard(i)->GetLetters() == strSource) {
      // The search goes on after the first match just to find a second one: with two equal cards
      // the letters do not say which is meant.
      if (pFound) return strError = strSource + " is not one card of the deck", nullptr;
      pFound = m_pGame->GetCard(i);
    }
  if (!pFound) strError = "no card or pile " + strSource;
  return pFound;
}

CardPile* DealTable::FindTarget(const std::string& strTarget, Card* pCard) const {
  int32_t nType = 0, nNumber = 0;
  if (!SplitPileName(strTarget, nType, nNumber)) return nullptr;
  // A numbered target is returned without asking whether it takes the card. TryMove decides that
  // later, so the player reads "does not go on" and not "no pile takes".
  if (nNumber >= 0) return FindNamedPile(strTarget);
  for (CardPile* p = m_pGame->FindPile(nType); p; p = m_pGame->FindPile(nType, p))
    if (p != pCard->m_pPile && m_pGame->CanDrop(pCard, p)) return p;
  return nullptr;
}
