#pragma once

// Cutting and number reading shared by the position and notation readers. Their texts
// come from the other client, so every number is read with a checked conversion.

#include <string>
#include <string_view>
#include <vector>

#include "tabulon/board/board_types.h"

// Fields end before each blank; the rest after the last blank is a field only when it is
// not empty; two blanks in a row give an empty field; an empty text gives none.
std::vector<std::string_view> SplitFields(std::string_view text, char cSeparator = ' ');

// A non-empty run of decimal digits that fits an int; anything else is refused.
bool ReadNumber(std::string_view text, int& nValue);

// A cell-number field of the rules: "-" or empty is no cell, a number from 1 to nCells
// the cell of that number (index + 1); anything else is refused.
bool ReadCellField(std::string_view text, int nCells, Cell& nCell);
// The number of the cell, or an empty text for none.
std::string WriteCellField(Cell nCell);
