#pragma once

// The developer's commands of the game window, which force the results of
// the next plays while the engine is tested.
namespace zephra::gamescreen {

// Developer mode: the developer folder exists.
bool DeveloperMode();

// "3 Outs": the half-inning is over, the bases empty.
void ForceThreeOuts();

// "Clear": the count, outs, bases, line score, errors, runners' pitchers
// and the pitch log emptied.
void ClearForcedInning();

}  // namespace zephra::gamescreen
