/*
 * Sets the game's turn flag, then passes the same value to the view.
 */
#include "game/helpers/turn_lights.h"

#include "game/game_view.h"
#include "game/state.h"

namespace zephra::game {

void SetTurnLights(bool ourCall) {
  Game().TurnLightGreen = ourCall;
  CurrentGameView().ShowTurnLights(ourCall);
}

}  // namespace zephra::game
