#pragma once

namespace zephra::store {

// Adds the players of team `team` loaded in side `side` to the
// roster-analysis sums at that team's number: players, payroll (under the
// league's salary scale), ages, and the real season's pitchers, starters,
// relievers and games by position. A team number that is not a team adds
// nothing. Changes no file.
void TallyTeamRosterProfile(int team, int side);
// The same for team CurrentTeam loaded in side CurrentSide.
void TallyTeamRosterProfile();

}  // namespace zephra::store
