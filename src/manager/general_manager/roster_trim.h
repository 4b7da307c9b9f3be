#pragma once

#include "store/records/players/player_record.h"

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

// The draft's primary position of a player: the position 1..9 with the most
// real fielding games, a later one winning only with more; 9 with none.
int DraftPosition(const store::PlayerRecord& p);

}  // namespace zephra::manager
