// The room effect of the grid board games (chess, checkers, halma, go, reversi,
// gomoku): the techniques of every item and the descriptions of every texture, mesh
// and font. Compiled by the data build into the binary form the client loads.
_DEFINITIONS

#include "../effects/states.fxh"
#include "../effects/room_textures.fxh"
#include "../effects/interface_textures.fxh"
#include "../effects/boardgames_textures.fxh"
#include "../effects/interface.fxh"
#include "../effects/room_techniques.fxh"
#include "../effects/boardgames_techniques.fxh"
