/*
 * Makes layouts in two ways: the turtle from fixed rows, the others by simulated annealing.
 * SearchLayout starts one Search per mirror mode and seed; Run repeats TryMove under a falling
 * temperature until Energy reaches zero or the steps run out. The state is held twice, as a grid
 * for neighbour tests and as a list per layer for counting and random picks, and Set is the one
 * place that changes both. Positions enter and leave in whole mirrored groups.
 */
#include "tools/mahjong/layout_search.h"

// Sections: the turtle; the search state and its energy; moves; the annealing loop.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <tuple>

LayoutPositions TurtleLayout() {
  LayoutPositions arr;
  auto row = [&](int32_t y, int32_t x0, int32_t x1, int32_t z) {
    for (int32_t x = x0; x <= x1; x += 2) arr.push_back({x, y, z});
  };
  const int32_t ARR_HALF_WIDTH[8] = {6, 4, 5, 6, 6, 5, 4, 6};  // tiles each side of the middle
  // Row r = 1 has half width 4 and runs from x 8 to x 22 at y 4, which is 8 tiles. The eight rows
  // give 84, and the three single tiles beside them bring layer 0 to 87.
  for (int32_t r = 0; r < 8; ++r)
    row(2 + 2 * r, 16 - 2 * ARR_HALF_WIDTH[r], 14 + 2 * ARR_HALF_WIDTH[r], 0);
  arr.push_back({2, 9, 0});
  arr.push_back({28, 9, 0});
  arr.push_back({30, 9, 0});
  for (int32_t y = 4; y <= 14; y += 2) row(y, 10, 20, 1);
  for (int32_t y = 6; y <= 12; y += 2) row(y, 12, 18, 2);
  for (int32_t y = 8; y <= 10; y += 2) row(y, 14, 16, 3);
  // Odd coordinates centre the top tile on the four below it, at x 14 and 16, y 8 and 10.
  arr.push_back({15, 9, 4});
  std::sort(arr.begin(), arr.end(), [](const TilePosition& a, const TilePosition& b) {
    return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
  });
  return arr;
}

namespace {

constexpr int32_t W = MAHJONG_COLUMNS, H = MAHJONG_ROWS, L = MAHJONG_LAYERS;

class Search {
 public:
  Search(const LayoutTarget& t, bool bMirrorX, bool bMirrorY, uint32_t nSeed)
      : m_t(t), m_bMirrorX(bMirrorX), m_bMirrorY(bMirrorY), m_Rng(nSeed) {}

  std::optional<LayoutPositions> Run(int32_t nSteps);

 private:
  // A place outside the board counts as empty. Callers rely on this to look past the edges, below
  // layer 0 and above the top layer; the bounds must stay ahead of the array access.
  bool Taken(int32_t x, int32_t y, int32_t z) const {
    return x >= 0 && y >= 0 && x < W && y < H && z >= 0 && z < L && m_arrTaken[z][y][x];
  }
  bool AnyIn(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t z) const {
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x)
        if (Taken(x, y, z)) return true;
    return false;
  }
  std::vector<TilePosition> Orbit(TilePosition p) const;
  bool CanAdd(const std::vector<TilePosition>& arrOrbit) const;
  void Set(const std::vector<TilePosition>& arrOrbit, bool bTaken);
  int32_t Energy() const;
  TilePosition Candidate(int32_t z);
  bool TryMove(double fTemperature);

  // A reference, so the target must outlive the search.
  const LayoutTarget& m_t;
  bool m_bMirrorX, m_bMirrorY;
  std::mt19937 m_Rng;
  bool m_arrTaken[L][H][W] = {};
  std::vector<TilePosition> m_arrLayer[L];
};

std::vector<TilePosition> Search::Orbit(TilePosition p) const {
  std::vector<TilePosition> arr{p};
  auto add = [&](TilePosition q) {
    if (std::find(arr.begin(), arr.end(), q) == arr.end()) arr.push_back(q);
  };
  // Mirrors about the middle of the target's range: with x from 2 to 30, x 4 maps to 28 and x 16
  // to itself. As add drops duplicates, a group holds one, two or four positions.
  const int32_t mx = m_t.nMinX + m_t.nMaxX - p.x, my = m_t.nMinY + m_t.nMaxY - p.y;
  if (m_bMirrorX) add({mx, p.y, p.z});
  if (m_bMirrorY) add({p.x, my, p.z});
  if (m_bMirrorX && m_bMirrorY) add({mx, my, p.z});
  return arr;
}

// Inside the ranges, clear of every position of the layer and of each other.
bool Search::CanAdd(const std::vector<TilePosition>& arrOrbit) const {
  for (size_t i = 0; i < arrOrbit.size(); ++i) {
    const TilePosition& p = arrOrbit[i];
    if (p.x < m_t.nMinX || p.x > m_t.nMaxX || p.y < m_t.nMinY || p.y > m_t.nMaxY) return false;
    if (p.z < 0 || p.z >= L || m_t.arrLayer[p.z] == 0) return false;
    // Any position within one unit in both directions would overlap, since tiles are two units
    // wide and high.
    if (AnyIn(p.x - 1, p.x + 1, p.y - 1, p.y + 1, p.z)) return false;
    // The group is not in the grid yet, so its members are compared here. With x from 0 to 31, x
    // 15 mirrors to 16 and the pair overlaps itself.
    for (size_t j = 0; j < i; ++j)
      if (std::abs(arrOrbit[j].x - p.x) < 2 && std::abs(arrOrbit[j].y - p.y) < 2) return false;
  }
  return true;
}

// Adding needs a group that passed CanAdd. Removing needs every position to be present, because
// erase gets the result of find unchecked; TryMove tests that first.
void Search::Set(const std::vector<TilePosition>& arrOrbit, bool bTaken) {
  for (const TilePosition& p : arrOrbit) {
    m_arrTaken[p.z][p.y][p.x] = bTaken;
    std::vector<TilePosition>& arr = m_arrLayer[p.z];
    if (bTaken)
      arr.push_back(p);
    else
      arr.erase(std::find(arr.begin(), arr.end(), p));
  }
}

// Zero when the layout meets the target: counts and ranges weigh most, then floating
// positions, then the free count.
int32_t Search::Energy() const {
  int32_t e = 0, nFree = 0, nFloating = 0;
  int32_t nMinX = 99, nMaxX = -1, nMinY = 99, nMaxY = -1;
  for (int32_t z = 0; z < L; ++z) {
    e += 10 * std::abs(static_cast<int32_t>(m_arrLayer[z].size()) - m_t.arrLayer[z]);
    for (const TilePosition& p : m_arrLayer[z]) {
      nMinX = std::min(nMinX, p.x), nMaxX = std::max(nMaxX, p.x);
      nMinY = std::min(nMinY, p.y), nMaxY = std::max(nMaxY, p.y);
      const bool bCovered = AnyIn(p.x - 1, p.x + 1, p.y - 1, p.y + 1, z + 1);
      // A tile is blocked sideways only with neighbours on both its left and right, each exactly
      // two units away and overlapping it in y. One open side is enough to be free, if nothing
      // lies on top.
      const bool bBoth = AnyIn(p.x - 2, p.x - 2, p.y - 1, p.y + 1, z) &&
                         AnyIn(p.x + 2, p.x + 2, p.y - 1, p.y + 1, z);
      nFree += !bCovered && !bBoth;
      nFloating += z > 0 && !AnyIn(p.x - 1, p.x + 1, p.y - 1, p.y + 1, z - 1);
    }
  }
  e += 6 * (std::abs(nMinX - m_t.nMinX) + std::abs(nMaxX - m_t.nMaxX) +
            std::abs(nMinY - m_t.nMinY) + std::abs(nMaxY - m_t.nMaxY));
  return e + 4 * std::abs(nFloating - m_t.nFloating) + std::abs(nFree - m_t.nFree);
}

// Mostly the next place along a row of the layer, or a place on a tile of the layer below,
// so that layouts grow in rows and stacks rather than as scattered tiles.
TilePosition Search::Candidate(int32_t z) {
  // n must be above zero, hence the empty tests before each pick from a list.
  auto pick = [&](int32_t n) { return static_cast<int32_t>(m_Rng() % static_cast<uint32_t>(n)); };
  const std::vector<TilePosition>& arrHere = m_arrLayer[z];
  // Kinds 0 to 4 extend a row, 5 to 8 stack, 9 picks anywhere. A kind that cannot apply falls
  // through: on an empty upper layer 0 to 4 stack as well, and on layer 0 whatever does not extend
  // a row picks anywhere. The place may be unusable; CanAdd decides.
  const int32_t nKind = pick(10);
  if (nKind < 5 && !arrHere.empty()) {
    TilePosition p = arrHere[static_cast<size_t>(pick(static_cast<int32_t>(arrHere.size())))];
    if (pick(4) == 0)
      p.y += pick(2) ? 2 : -2;
    else
      p.x += pick(2) ? 2 : -2;
    return p;
  }
  if (nKind < 9 && z > 0 && !m_arrLayer[z - 1].empty()) {
    const std::vector<TilePosition>& arrBelow = m_arrLayer[z - 1];
    TilePosition p = arrBelow[static_cast<size_t>(pick(static_cast<int32_t>(arrBelow.size())))];
    if (pick(3) == 0) p.x += pick(2) ? 1 : -1;
    if (pick(3) == 0) p.y += pick(2) ? 1 : -1;
    return {p.x, p.y, z};
  }
  int32_t x = m_t.nMinX + pick(m_t.nMaxX - m_t.nMinX + 1);
  int32_t y = m_t.nMinY + pick(m_t.nMaxY - m_t.nMinY + 1);
  // Three times in four the place snaps to whole tiles counted from the lower end: with a minimum
  // of 2, x 7 becomes 6.
  if (pick(4) != 0) x -= (x - m_t.nMinX) % 2, y -= (y - m_t.nMinY) % 2;
  return {x, y, z};
}

// One add, removal or move of a mirrored group of positions, kept or undone by the
// annealing rule.
bool Search::TryMove(double fTemperature) {
  std::vector<int32_t> arrLayers;
  for (int32_t z = 0; z < L; ++z)
    if (m_t.arrLayer[z] > 0) arrLayers.push_back(z);
  const int32_t z = arrLayers[m_Rng() % arrLayers.size()];
  const int32_t nHave = static_cast<int32_t>(m_arrLayer[z].size());
  // 0 adds, 1 removes, 2 moves. A layer short of positions adds three times in four and otherwise
  // moves; an overfull one removes in the same proportion; a layer with the right count takes each
  // action equally often.
  const int32_t nAction = nHave < m_t.arrLayer[z]   ? (m_Rng() % 4 ? 0 : 2)
                          : nHave > m_t.arrLayer[z] ? (m_Rng() % 4 ? 1 : 2)
                                                    : static_cast<int32_t>(m_Rng() % 3);
  const int32_t nBefore = Energy();
  std::vector<TilePosition> arrRemoved, arrAdded;
  if (nAction >= 1 && nHave > 0) {
    arrRemoved = Orbit(m_arrLayer[z][m_Rng() % m_arrLayer[z].size()]);
    for (const TilePosition& p : arrRemoved)
      if (!m_arrTaken[p.z][p.y][p.x]) return false;  // not a whole mirrored group
    Set(arrRemoved, false);
  }
  if (nAction != 1) {
    arrAdded = Orbit(Candidate(z));
    // When the new place is refused, a move has already taken its old group out and is judged as a
    // plain removal.
    if (!CanAdd(arrAdded))
      arrAdded.clear();
    else
      Set(arrAdded, true);
  }
  const int32_t nAfter = Energy();
  const int32_t d = nAfter - nBefore;
  // A worse layout survives with probability exp(-d / T): d = 3 passes about 37 times in 100 at
  // temperature 3 and practically never at 0.06.
  if (d <= 0 || std::generate_canonical<double, 32>(m_Rng) < std::exp(-d / fTemperature))
    return true;
  // The added group must go first. It may cover the same places as the removed one, and the
  // reverse order would clear cells just restored.
  if (!arrAdded.empty()) Set(arrAdded, false);
  if (!arrRemoved.empty()) Set(arrRemoved, true);
  return false;
}

std::optional<LayoutPositions> Search::Run(int32_t nSteps) {
  for (int32_t n = 0; n < nSteps; ++n) {
    // Falls geometrically from 3.0 towards 0.06, passing about 0.42 halfway.
    const double fTemperature = 3.0 * std::pow(0.02, static_cast<double>(n) / nSteps);
    TryMove(fTemperature);
    // Energy walks the whole layout, so success is looked for only every 256 steps; the test after
    // the loop has the final word.
    if (n % 256 == 0 && Energy() == 0) break;
  }
  if (Energy() != 0) return std::nullopt;
  LayoutPositions arr;
  for (int32_t z = 0; z < L; ++z)
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x)
        if (m_arrTaken[z][y][x]) arr.push_back({x, y, z});
  return arr;
}

}  // namespace

// Both mirrors first, then left to right only, then none, a few seeds each.
std::optional<LayoutPositions> SearchLayout(const LayoutTarget& target, uint32_t nSeed) {
  const bool ARR_MIRRORS[3][2] = {{true, true}, {true, false}, {false, false}};
  for (const auto& mirrors : ARR_MIRRORS)
    for (uint32_t nTry = 0; nTry < 6; ++nTry) {
      // The factor keeps the tries of neighbouring seeds apart: seed 1 uses 7919 to 7924, seed 2
      // starts at 15838.
      Search search(target, mirrors[0], mirrors[1], nSeed * 7919u + nTry);
      if (auto result = search.Run(400000)) return result;
    }
  return std::nullopt;
}
