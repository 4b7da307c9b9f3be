#pragma once

#include <array>

#include "shell/snapshot/panel_model.h"

// The "Home Runs" view of the right half: home-run hitters 35 deep, then
// team home runs, home runs hit in each park and grand slams, and the home
// runs allowed by staffs and pitchers, seven framed blocks in three columns.
namespace zephra::shell {

void DisplaySnapShotHomeRuns(SnapshotPanel& panel, int statSet, int leagueChoice);

// The home runs hit in each team's park by either side, over the players
// now with a league or extra team whose league the panel shows; indexed by
// team number 0..240.
std::array<int, 241> ParkHomeRuns(const SnapshotPanel& panel);

}  // namespace zephra::shell
