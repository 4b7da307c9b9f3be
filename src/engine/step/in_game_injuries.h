#pragma once

// The injury checks of the game step: the players involved in the play, and
// the wear on the pitcher. A hurt player leaves the lineup.
namespace zephra::engine {

void CheckInjuriesOnPlay();
void CheckPitcherWear();

}  // namespace zephra::engine
