/*
 * Declares the FreeCell rules as overrides of CardGame, with the stacking rule of each kind of
 * pile held in its flags.
 */
#pragma once
#include "solvane/cards/card_game.h"

// FreeCell: eight face-up columns, four free cells, four foundations built up by suit.
class FreeCellGame : public CardGame {
 public:
  static constexpr uint32_t CELL_FLAGS = PF_SINGLE;
  static constexpr uint32_t FOUNDATION_FLAGS =
      PF_NO_TAKE | PF_SAME_SUIT | PF_STEP_ONE | PF_ASCENDING;
  // AcceptsDrop spells out the same colour, step and order rule for the moving run, so change both
  // together.
  static constexpr uint32_t COLUMN_FLAGS =
      PF_EMPTY_ANY | PF_ALT_COLOUR | PF_STEP_ONE | PF_DESCENDING;

  explicit FreeCellGame(SoloHost& host)
      : CardGame(host, GAME_TYPE_FREECELL, "FreeCell solitaire card game") {}

  void OpenTable() override;
  int32_t GetMovePoints(int32_t nKind, int32_t nCount, int32_t nExtra) override;
  void CreatePiles() override;
  void Deal() override;
  bool AcceptsDrop(Card* pCard, CardPile* pTarget) const override;
};
