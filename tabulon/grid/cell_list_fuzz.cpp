// Positions of the cell-list format ("W" cells ":B" cells) come from the peer: a read must
// never touch cells off the board, a refused text must change nothing, and an accepted one
// must write a text that reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "tabulon/grid/grid_game.h"
#include "tabulon/grid/position_round_trip.h"
#include "tabulon/grid/text_fields.h"

namespace {

// Rules fields as the checkers rules keep them: two cell numbers, each checked.
class CellFieldRules : public GameRules {
 public:
  void Reset() override { m_arrCells[0] = m_arrCells[1] = CELL_NONE; }
  bool CanSelect(GridGame&, Cell) override { return false; }
  bool IsLegalMove(GridGame&, Cell) override { return false; }
  void BuildMoveChanges(GridGame&, Cell, std::vector<MoveChange>&) override {}
  int MoveEffects(GridGame&, std::vector<TurnEffect>&, Colour, int) override { return 1; }
  int GetResult(GridGame&, Colour) override { return TURN_NEXT; }
  std::string GetRulesField(int nId) const override {
    return WriteCellField(m_arrCells[nId == 1 ? 0 : 1]);
  }
  bool SetRulesField(int nId, const std::string& strText) override {
    return ReadCellField(strText, 64, m_arrCells[nId == 1 ? 0 : 1]);
  }
  Cell MustContinueCell() const override { return m_arrCells[0]; }
  std::unique_ptr<GameRules> Clone() const override {
    return std::make_unique<CellFieldRules>(*this);
  }

 private:
  Cell m_arrCells[2] = {CELL_NONE, CELL_NONE};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  GridGameSetup setup;
  setup.nKind = 7;
  setup.bCheckered = true;
  setup.nFormat = FORMAT_CELL_LISTS;
  setup.cNotationLetter = 'M';
  setup.pszLetters = "MT";
  setup.pszDefaultSetup =
      "W1,3,5,7,10,12,14,16,17,19,21,23:B42,44,46,48,49,51,53,55,58,60,62,64 0 - -";
  static GridGame s_game(setup, std::make_unique<CellFieldRules>());
  s_game.LoadDefaultSetup();
  const std::string text(reinterpret_cast<const char*>(pData), nSize);
  CheckPositionRoundTrip(s_game, text);
  return 0;
}
