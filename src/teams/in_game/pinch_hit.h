#pragma once

// "Pinch Hit" on the roster screen: the player picked in the grid bats for
// the batting side's current batter.
namespace zephra::teams {

// True when he went in; every refusal leaves the game as it was.
bool PinchHitCommand();

}  // namespace zephra::teams
