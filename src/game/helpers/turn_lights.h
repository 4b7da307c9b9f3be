#pragma once

// The turn lights of an internet game as the game keeps them:
// `TurnLightGreen`, which the calls and the window's tools read to refuse
// what comes out of turn, and the view's lights (green when it is this
// machine's side that calls, red otherwise).
namespace zephra::game {

void SetTurnLights(bool ourCall);

}  // namespace zephra::game
