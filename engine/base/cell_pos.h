#pragma once
// A cell of a grid game: column x and row y, or a size {width, height}; {-1, -1} is none.
// The action games' fields and the card client's cell boards share it.
#include <compare>
#include <cstdint>

struct CellPos {
  int32_t x = -1;
  int32_t y = -1;
  auto operator<=>(const CellPos&) const = default;
};
