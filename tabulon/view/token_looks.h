#pragma once

// How a piece looks on the table, which the rules never need: its height (a moving piece
// arcs over taller pieces in its way) and whether it stands turned by a random yaw.

// Height in world units by the piece's upper-case letter; 0 for a letter of no piece.
float TokenHeight(char cUpper);
// Pawns, queens, rooks, checkers pieces, halma kegs and go stones stand at a random turn.
bool HasRandomYaw(char cUpper);
// The yaw in whole degrees (0 to 360) for a draw r of 0 to 32767.
int YawOfDraw(int r);
