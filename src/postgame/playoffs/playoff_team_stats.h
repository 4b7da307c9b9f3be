#pragma once

#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/team_record.h"

namespace zephra::postgame {

// Adds one player's playoff lines into a club's playoff totals (stat set 2),
// each counter only while it fits.
void AddPlayoffLines(store::TeamRecord& totals, const store::PlayoffStatsRecord& player);

// Adds the playoff lines of the players of side `side` who belong to team
// `team` into the playoff totals of the side's club. The totals are never
// cleared here: callers wanting fresh totals empty them first.
void SumTeamPlayoffStats(int team, int side);
// The same for `CurrentTeam` in `CurrentSide`.
void SumTeamPlayoffStats();

}  // namespace zephra::postgame
