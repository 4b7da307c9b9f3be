#pragma once

// Whole-team routines of the general manager.
namespace zephra::manager {

// Releases the lowest-valued players of the team of `CurrentSide` to the
// free-agent pool (team 99) until it is within the league's maximum roster
// size; a limit of 0 or 100 means none.
void TrimComputerRoster();

// Measures the roster of the side in `CurrentSide` for the draft into
// `DraftNeeds()`: its quality pitchers and regular hitters, the games its
// regulars cover at each position and the highest values by class.
void EvaluateDraftNeeds();

}  // namespace zephra::manager
