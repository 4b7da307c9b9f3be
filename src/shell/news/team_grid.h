#pragma once

#include "store/basics/grid_table.h"
#include "store/records/teams/team_record.h"

// The opening screen's team table: one row per team in the league, ranked
// on winning percentage.
namespace zephra::shell {

enum TeamColumn {
  kTeamNumber = 0,
  kTeamPct = 2,
  kTeamRunsPerGame = 3,
  kTeamBattingAverage = 6,
  kTeamEra = 7,
  kTeamFieldingPct = 8,
  kTeamOpponentAverage = 9,
  kTeamStarterEra = 10,
  kTeamBullpenEra = 11,
  kTeamOnBase = 12,
  kTeamSlugging = 13,
  kTeamOps = 14,
};

// Builds the table from `Teams` with the stat set shown; damaged totals are
// read as 0 without changing the teams. Sorted descending on "PCT".
store::GridTable BuildTeamGrid(int displayStatSet, bool showRealStandings);

// A copy of the team's record with its damaged totals of the stat set read
// as 0, as the table reads them.
store::TeamRecord SoundTeam(int team, int statSet);

}  // namespace zephra::shell
