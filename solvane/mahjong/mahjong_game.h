#pragma once
// Mahjong: remove free tiles in matching pairs; up to three hints; the game ends when no
// free pair is left, solved when the board is empty.
#include <cstdint>
#include <vector>

#include "solvane/mahjong/mahjong_board.h"
#include "solvane/solo/solo_game.h"

// What the game asks of its renderer: the effect a tile plays when a pair breaks or fails.
class MahjongEffects {
 public:
  virtual ~MahjongEffects() = default;
  virtual void StartTileEffect(int32_t nTile, int32_t nEffect) = 0;
};

constexpr int32_t MAHJONG_EFFECT_BREAK = 1;
constexpr int32_t MAHJONG_EFFECT_ERROR = 2;

class MahjongGame : public SoloGame {
 public:
  static constexpr int32_t POINTS_PAIR = 50;
  static constexpr int32_t POINTS_MISMATCH = -10;
  static constexpr int32_t POINTS_UNSELECT = -1;
  static constexpr int32_t POINTS_HINT = -100;
  static constexpr int32_t HINTS = 3;
  static constexpr int32_t SOLVING_BONUS = 500;

  // Draws the layout number first: the deal that follows draws from the same generator.
  explicit MahjongGame(SoloHost& host);

  void SetEffects(MahjongEffects* pEffects) { m_pEffects = pEffects; }
  void NewGame() override;
  void ShowHint() override;
  bool CheckSolved() override;
  void AfterAction() override { CheckForMoves(); }
  int32_t GetSolvingBonus() const override { return IsSolved() ? SOLVING_BONUS : 0; }

  // A completed click on a free tile.
  void OnTileClick(int32_t nTile);
  // The end check, when the renderer's last tile effect has ended.
  void CheckForMoves();
  bool IsTileFree(int32_t nTile) const { return m_Board.IsTileFree(nTile); }
  bool GetHintTiles(std::vector<int32_t>& arrOut) const;
  MahjongBoard& GetBoard() { return m_Board; }
  uint32_t GetLayoutNumber() const { return m_nLayoutNumber; }

 private:
  int32_t FindOtherSelected(int32_t nTile) const;
  void StartEffect(int32_t nTile, int32_t nEffect);

  MahjongBoard m_Board;
  uint32_t m_nLayoutNumber;
  std::vector<int32_t> m_arrHintTiles;
  MahjongEffects* m_pEffects = nullptr;
};
