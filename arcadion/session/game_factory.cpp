/*
 * Turns a game kind into a new game object wired to the shared host and its own view, either
 * directly or through a callable the session keeps.
 */
#include "arcadion/session/game_factory.h"

#include "arcadion/blocks/blocks_game.h"
#include "arcadion/columns/columns_game.h"
#include "arcadion/gems/gems_game.h"

std::unique_ptr<ActionGame> MakeActionGame(uint32_t nKind, ActionHost& host,
                                           const ActionViews& views) {
  switch (nKind) {
    case GAME_TYPE_BLOCKS:
      return std::make_unique<BlocksGame>(host, views.pBlocks);
    case GAME_TYPE_COLUMNS:
      return std::make_unique<ColumnsGame>(host, views.pColumns);
    case GAME_TYPE_GEMS:
      return std::make_unique<GemsGame>(host, views.pGems);
    default:
      return nullptr;
  }
}

ActionGameFactory MakeActionGameFactory(ActionHost& host, ActionViews views) {
  // The host is captured by reference but the views are copied, so the ActionViews record itself
  // may be a temporary.
  return [&host, views](uint32_t nKind) { return MakeActionGame(nKind, host, views); };
}
