#pragma once
// Authoring of Mahjong layouts: an annealing search for a layout that holds the table's
// counts, ranges and free positions, mirrored left to right (and top to bottom) where
// the counts allow, grown in rows so that it reads as a shape.
#include <cstdint>
#include <optional>

#include "tools/mahjong/layout_rules.h"

// The classic turtle, laid out by hand: layout 0.
LayoutPositions TurtleLayout();
// A layout for the target, or none when the search gives up.
std::optional<LayoutPositions> SearchLayout(const LayoutTarget& target, uint32_t nSeed);
