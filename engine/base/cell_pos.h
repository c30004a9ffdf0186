#pragma once
// A cell of a grid game: column x and row y, or a size {width, height}; {-1, -1} is none.
// The action games' fields, the card client's cell boards and the board view share it.
#include <compare>
#include <cstdint>

struct CellPos {
  int32_t x = -1;
  int32_t y = -1;

  bool IsNone() const { return x < 0 || y < 0; }
  auto operator<=>(const CellPos&) const = default;
};
