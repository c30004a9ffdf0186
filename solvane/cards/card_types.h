#pragma once
// Cards and piles of the solitaires. A pile's flags word carries its stacking rule in the
// low byte and its drop, take and drawing rules above it.
#include <cstdint>
#include <string>
#include <vector>

class CardPile;

inline constexpr char SUIT_LETTERS[] = "dhsc";
inline constexpr char RANK_LETTERS[] = "A234567890JQK";

enum PileType : int32_t {
  PILE_ANY = 0,
  PILE_STOCK = 1,
  PILE_WASTE = 2,
  PILE_TABLEAU = 3,
  PILE_FOUNDATION = 4,
  PILE_CELL = 5,
  PILE_ROW = 6,
  PILE_SPREAD = 7,
};

enum PileFlags : uint32_t {
  PF_ASCENDING = 0x00000001,
  PF_DESCENDING = 0x00000002,
  PF_STEP_ONE = 0x00000004,
  PF_STEP_WRAP = 0x00000008,
  PF_SAME_SUIT = 0x00000010,
  PF_SAME_COLOUR = 0x00000020,
  PF_ALT_COLOUR = 0x00000040,
  PF_SINGLE = 0x00100000,
  PF_EMPTY_ANY = 0x00200000,
  PF_MOVING_ONLY = 0x01000000,
  PF_NO_TAKE = 0x02000000,
  PF_NO_DROP = 0x04000000,
  PF_CLICK = 0x08000000,
};

enum MoveKind : int32_t {
  MOVE_NONE = 0,
  MOVE_TO_FOUNDATION = 1,
  MOVE_WASTE_TO_TABLEAU = 2,
  MOVE_FROM_FOUNDATION = 3,
  MOVE_TURN_UP = 4,
  MOVE_STOCK = 5,
  MOVE_SHIFT = 7,
  MOVE_TO_CELL = 8,
};

// Commands of the card table's card animation.
enum TableCommand : int32_t {
  TABLE_TURN_IN_PLACE = 1,
  TABLE_STOCK_TO_WASTE = 2,
  TABLE_DEAL_FROM_STOCK = 3,
  TABLE_TURN_DEALT = 4,
  TABLE_TO_FOUNDATION = 5,
  TABLE_FLY_TO_PLACE = 6,
  TABLE_MOVE_RUN = 7,
};

class Card {
 public:
  Card(char cSuit, char cRank);

  void MoveTo(CardPile* pPile, bool bFaceUp);
  bool IsBlack() const { return m_cSuit != SUIT_LETTERS[0] && m_cSuit != SUIT_LETTERS[1]; }
  uint16_t GetCode() const { return static_cast<uint16_t>(m_cSuit * 256 + m_cRank); }
  std::string GetLetters() const { return {m_cSuit, m_cRank}; }
  // 1-based place of the rank letter among the game's rank letters; 0 when absent.
  int32_t GetRankValue(const std::string& strRanks) const;

  char m_cSuit;
  char m_cRank;
  bool m_bFaceUp = false;
  CardPile* m_pPile = nullptr;
  int32_t m_nId;
  bool m_bMarked = false;
};

class CardTable;

class CardPile {
 public:
  CardPile(int32_t nType, int32_t nCol, int32_t nRow, uint32_t dwFlags)
      : m_nType(nType), m_nCol(nCol), m_nRow(nRow), m_dwFlags(dwFlags) {}

  bool IsEmpty() const { return m_arrCards.empty(); }
  Card* GetTop() const { return m_arrCards.empty() ? nullptr : m_arrCards.back(); }
  int32_t IndexOf(const Card* pCard) const;
  bool HasFlag(uint32_t dwFlag) const { return (m_dwFlags & dwFlag) != 0; }
  bool IsCovered() const;
  uint32_t GetGroupSize() const { return m_dwFlags >> 28; }
  std::vector<Card*> CopyRun(const Card* pFrom) const;
  int32_t MoveRunTo(Card* pCard, CardPile* pTarget, CardTable* pTable);

  std::vector<Card*> m_arrCards;  // bottom first
  int32_t m_nType;
  int32_t m_nCol;
  int32_t m_nRow;
  uint32_t m_dwFlags;
  float m_vOffset[2] = {0.0f, 0.0f};
  bool m_bShowPlace = true;
  std::vector<CardPile*> m_arrCoveredBy;
  int32_t m_nLayer = 0;
};

// What the card table lets a player pick up: never from a covered pile or one that gives
// nothing; in a column any face-up card (the cards above it come along), elsewhere only
// the top card.
bool CanPickUp(const Card* pCard);

// The card table as the rules see it: every card a rule moves is animated through it.
class CardTable {
 public:
  virtual ~CardTable() = default;
  virtual void AnimateCard(int32_t nCommand, Card* pCard, CardPile* pSource, CardPile* pTarget,
                           int32_t nIndex) = 0;
  // Set when the table is made, cleared when it runs the game's opening step: a deal made
  // while it is set leaves the cards for the opening step to lay out.
  virtual bool IsOpening() const = 0;
};
