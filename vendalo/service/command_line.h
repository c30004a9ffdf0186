#pragma once
// The ad service's command line: the app id, then the ad cell ids, as decimal numbers
// separated by commas or blanks ("7,101,102" or "7 101 102").

#include <cstdint>
#include <string_view>
#include <vector>

// The app id used when the command line gives none (or 0), with cells 1 to 13.
constexpr int32_t DEFAULT_APP_ID = 255;
constexpr int32_t NUM_DEFAULT_CELLS = 13;

// Each token reads the way atoi reads it (a token without leading digits is 0), except that
// a number outside 32 bits fails the whole line. True when the app id is positive and
// there is at least one cell id.
bool ParseServiceCommandLine(std::string_view strText, int32_t& nAppId,
                             std::vector<int32_t>& arrCellIds);
