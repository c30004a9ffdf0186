#pragma once
// The field rules of Gems that need no game state: the first field, the hint search, run
// finding and gravity with refill. New pieces come from fnPiece (kinds 0 to 7).
#include <cstdint>
#include <functional>

#include "arcadion/gems/gems_types.h"

using GemSource = std::function<int32_t()>;

// Random pieces everywhere, then passes that redraw every piece starting a run of three
// to the right or upwards, until a pass changes nothing.
void FillWithoutRuns(CellField& field, const GemSource& fnPiece);

// The best move to show: the movable piece nearest the centre, else the Joker nearest the
// centre, else the lowest empty pot. False, with ptHint unchanged, when there is none.
bool FindHint(const CellField& field, CellPos& ptHint);

// The cells of the two swapped pieces, or of the selection and the pointer in a cascade:
// a run's special piece lands on them.
struct GemFocus {
  CellPos ptHover = NO_CELL;
  CellPos ptSelected = NO_CELL;
};

// Marks the run of nKind starting at start in direction step with its coin kind and its
// special piece; 1 for a run of three or more, else 0.
int32_t ScanRun(const CellField& field, int32_t nKind, CellPos start, CellPos step, GemFocus focus,
                GemMarks& mapMarks);
// Marks every run of the field into mapMarks (emptied first); answers the runs scanned.
int32_t FindRuns(const CellField& field, GemFocus focus, GemMarks& mapMarks);

// Lets the pieces fall into the empty cells and fills each column from above, recording
// every moved and new piece.
void DropAndRefill(CellField& field, const GemSource& fnPiece, GemMoves& arrMoves);
