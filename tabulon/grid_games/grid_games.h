#pragma once

// The one factory of the six square-grid games by game kind, shared by the session's
// game factory and the perft tool so that both know the same kinds.

#include <memory>

class GridGame;

// The grid game of the kind, or none for a kind that is no grid game (backgammon too).
std::unique_ptr<GridGame> CreateGridGame(int nKind);
