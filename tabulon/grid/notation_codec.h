#pragma once

// The move notation: the turn action items separated by blanks, each the piece letter,
// the from cell number (left out when 0), the kind's separator ('-' move, ':' remove,
// '+' create, '%' replace) and the to cell number (left out when 0), e.g. "p36: P29-36".

#include <string>
#include <vector>

#include "tabulon/board/board_types.h"

namespace NotationCodec {

std::string Write(const std::vector<TurnActionItem>& items);
// Appends the text's items; on a malformed text nothing is appended and the result is false.
bool Read(const std::string& strText, std::vector<TurnActionItem>& items);

}  // namespace NotationCodec
