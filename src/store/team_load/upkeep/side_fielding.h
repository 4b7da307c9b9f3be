#pragma once

namespace zephra::store {

// Whether side has the ten players a game needs: team players not yet used
// in the game. A side short of them (a roster emptied by a damaged player
// file, say) could never take the field, and its game is refused.
bool EnoughPlayers(int side);

}  // namespace zephra::store
