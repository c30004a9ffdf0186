#pragma once
// The action client's game factory: the game object for a setup record's game kind, each
// drawn by its view (null draws nothing) and asking the one host for everything else.
#include <cstdint>
#include <memory>

#include "arcadion/action/action_game.h"
#include "arcadion/session/game.h"

class BlocksView;
class ColumnsView;
class GemsView;

struct ActionViews {
  BlocksView* pBlocks = nullptr;
  ColumnsView* pColumns = nullptr;
  GemsView* pGems = nullptr;
};

// Blocks (21), Columns (22) or Gems (28); null for every other kind.
std::unique_ptr<ActionGame> MakeActionGame(uint32_t nKind, ActionHost& host,
                                           const ActionViews& views = {});
// The factory the session is installed with; host and views outlive the session.
ActionGameFactory MakeActionGameFactory(ActionHost& host, ActionViews views = {});
