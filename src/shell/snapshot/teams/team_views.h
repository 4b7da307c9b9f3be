#pragma once

#include "shell/snapshot/panel_model.h"

// The team views of the right half. Each writes into `panel`, reset
// beforehand, ranking by the orders of the last league load; `statSet` is
// the panel's (1 real, 2 replay), `leagueChoice` the league list's. Teams
// are listed once the replay has games: before, every block says so.
namespace zephra::shell {

// "Team Statistics": team batting average, runs a game, earned-run average
// and fielding, four blocks of up to 35 teams side by side.
void DisplaySnapShotTeamStatistics(SnapshotPanel& panel, int statSet, int leagueChoice);

// "Team Fielding": a fielding table of up to 30 teams; for a smaller
// league, the most great plays and double plays and the fewest errors.
void DisplaySnapShotTeamFielding(SnapshotPanel& panel, int statSet, int leagueChoice);

// "Team Batting" and "Team Pitching": a table of up to 35 and 30 teams by
// batting average and earned-run average; for a smaller league, three
// short lists of one of two sets, drawn at each paint.
void DisplaySnapShotTeamBatting(SnapshotPanel& panel, int statSet, int leagueChoice);
void DisplaySnapShotTeamPitching(SnapshotPanel& panel, int statSet, int leagueChoice);

}  // namespace zephra::shell
