#pragma once
// The Mahjong tile set: seven kinds, 144 tiles in a fixed index order, 36 match groups;
// and the stored layouts that the tiles are dealt onto.
#include <cstdint>
#include <string>
#include <vector>

// A place on the table in half-tile steps: x 0..31, y 0..17, layer z 0..4 (0 on the table).
struct TilePosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  bool operator==(const TilePosition&) const = default;
};

void SwapTilePositions(TilePosition& a, TilePosition& b);

// The recipe of one kind: tiles of values 1..values, copies of each.
struct MahjongTileKind {
  MahjongTileKind(std::string strName, int32_t nValues, int32_t nCopies)
      : strName(std::move(strName)), nValues(nValues), nCopies(nCopies) {}
  std::string strName;
  int32_t nValues;
  int32_t nCopies;
};

class MahjongTile {
 public:
  MahjongTile(std::string strName, int32_t nMatchId)
      : m_strName(std::move(strName)), m_nMatchId(nMatchId) {}

  void Place(const TilePosition& pos) {
    m_Pos = pos;
    m_bPresent = true;
  }
  bool IsPresent() const { return m_bPresent; }
  bool IsSelected() const { return m_bPresent && m_bSelected; }
  const TilePosition& GetPosition() const { return m_Pos; }
  TilePosition& GetPosition() { return m_Pos; }
  const std::string& GetName() const { return m_strName; }
  int32_t GetMatchId() const { return m_nMatchId; }
  // A different tile of the same match group.
  bool Matches(const MahjongTile* pOther) const {
    return pOther && pOther != this && pOther->m_nMatchId == m_nMatchId;
  }
  static bool CompareLayer(const MahjongTile& a, const MahjongTile& b) {
    return a.m_Pos.z < b.m_Pos.z;
  }
  void SetPresent(bool bPresent) { m_bPresent = bPresent; }
  void SetSelected(bool bSelected) { m_bSelected = bSelected; }

 private:
  std::string m_strName;  // kind name, "_" and the value digit: "bamboo_1"
  int32_t m_nMatchId;
  bool m_bPresent = false;
  TilePosition m_Pos;
  bool m_bSelected = false;
};

// The 144 tiles in index order: bamboo, character, circle, dragon, flower, season, wind.
// Each value of a kind with four copies is one group; the flowers are one group and the
// seasons another. Tiles 2k and 2k + 1 always match, which the deal relies on.
std::vector<MahjongTile> BuildMahjongTiles();

constexpr int32_t MAHJONG_LAYOUT_COUNT = 38;
constexpr int32_t MAHJONG_COLUMNS = 32;
constexpr int32_t MAHJONG_ROWS = 18;
constexpr int32_t MAHJONG_LAYERS = 5;
// A stored layout: 5 layers of 20 rows of 34 characters '0' or '1', 3400 in all; only the
// first 32 characters of the first 18 rows of a layer carry positions.
constexpr int32_t MAHJONG_TEXT_ROW = 34;
constexpr int32_t MAHJONG_TEXT_LAYER = 20 * MAHJONG_TEXT_ROW;
constexpr int32_t MAHJONG_TEXT_SIZE = MAHJONG_LAYERS * MAHJONG_TEXT_LAYER;

// The layout of number mod 38, the number taken as unsigned.
const char* GetMahjongLayout(uint32_t nNumber);
// Appends the layout's 90 row masks, layer by layer; bit c of a mask is column c.
void ReadMahjongLayout(uint32_t nNumber, std::vector<uint32_t>& arrMasks);
// The masks of any text of the stored form (the layout tool reads files with it).
void ReadMahjongLayoutText(const char* szText, std::vector<uint32_t>& arrMasks);
// The positions that masks describe: layer by layer, row by row, left to right.
std::vector<TilePosition> MahjongPositions(const std::vector<uint32_t>& arrMasks);
