#pragma once

#include "store/records/players/player_record.h"

// The league load's one-time repairs of older league data. Each runs at
// most once per league, guarded by its mark in the rules record: a flag that
// holds a fixed value once the repair ran, or the player count it ran for,
// so a player file that changes size gets it again. They work on the open
// league's player tables and files and report nothing.
namespace zephra::shell {

// Free-agent copies of rostered players for leagues of old seasons.
void CorrectFreeAgentPool();
// Starter, reliever and closer roles from the real season's pitching line.
void CorrectPitcherRoles();
// Real-season total lines rebuilt from the two hand lines.
void RebuildSeasonTotals();
// Home parks of the 2019 players the data gave park 1.
void SetParkNumbers2019();
// Grounded-into-double-play counts estimated after the player count changed.
void EstimateDoublePlaysForNewCount();
// Salaries of the 2022 season.
void CorrectSalaries2022();
// Free-agent pitchers listed twice lose the second copy's team.
void RemoveDuplicateFreeAgentPitchers();
// The load's park step: the repair below when its mark is not set, then the
// mark set and the rules saved.
void CorrectFreeAgentParksOnce();
// `BBMAIN.OneTimeCorrectFreeAgentParks`: each free agent takes the home park
// of his busiest rostered record.
void OneTimeCorrectFreeAgentParks();
// Free agents' fielding lines and ratings rebuilt from their other records.
void RebuildFreeAgentFielding();
// `BBMAIN.SetPlayerPotentialCT`: rookies' potentials from the program's
// rookie file, then held down by age.
void SetPlayerPotentialCT();

// The pitcher-role repair of one player; false when he has not pitched.
bool RepairPitcherRoles(store::PlayerRecord& p);

}  // namespace zephra::shell
