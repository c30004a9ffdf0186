#pragma once

// Second implementations of the checkers and halma move counts, written for the tests from
// the rules as the players know them and sharing no code with the rules: small boards of
// letters, their own move generators. They count what GridPerft counts (see perft.h).

#include <cstdint>
#include <string>

// The board field of a position string ("W" cells ":B" cells); the rest is ignored.
uint64_t ReferenceCheckersPerft(const std::string& strPosition, bool bWhiteToMove, int nDepth);
uint64_t ReferenceHalmaPerft(const std::string& strPosition, bool bWhiteToMove, int nDepth);

// Fills an n x n board of letters ('.' empty, upper case white) from the board field;
// cell numbers count from 1, unlettered cells take cDefault.
void ReadReferenceBoard(const std::string& strPosition, char cDefault, int nCells, char* pBoard);
