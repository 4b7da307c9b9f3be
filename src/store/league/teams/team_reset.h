#pragma once

#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"

namespace zephra::store {

// Zeroes a team's won-lost record and its replay-season totals; the real
// season's totals stay. Nothing is written.
void ZeroTeamRecords(TeamRecord& team, TeamLineupRecord& lineups);

// `ZeroTeamRecords` on `CurrentTeam`'s records in memory.
void ZeroTeam();

}  // namespace zephra::store
