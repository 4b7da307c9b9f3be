#pragma once

namespace zephra::postgame {

// At game end: scores the game's players and names the player of the game.
void PickGameMVP();

}  // namespace zephra::postgame
