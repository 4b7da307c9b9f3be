#pragma once

#include "store/records/indexed_array.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"

namespace zephra::store {

// The league's team tables, indexed by team number 1..240 (81..200 unused).
struct LeagueTeams {
  Array1<TeamRecord, 1, kMaxTeamNumber> Teams;
  Array1<ManagerRecord, 1, kMaxTeamNumber> Managers;
  Array1<TeamLineupRecord, 1, kMaxTeamNumber> TeamLineups;
  Array1<TeamSoundsRecord, 1, kMaxTeamNumber> TeamSounds;
  // Each club's playoff totals, in the rows of stat set 2.
  Array1<TeamRecord, 1, kMaxTeamNumber> PlayoffTeamStats;
  // Raised usage for teams whose real season was shorter than the league's longest.
  Array1<double, 1, kMaxTeamNumber> TeamUsageFactors = [] {
    Array1<double, 1, kMaxTeamNumber> factors;
    for (double& f : factors) f = 1.0;
    return factors;
  }();
  Array1<int, 1, kDivisionCount> DivisionTeamCount;
  // Scales the era table's games per season: 1, or 2.7 for data of the shortened 2020 season.
  double SeasonLengthFactor = 1.0;
};

// Heap-held: the tables are several megabytes.
LeagueTeams& LeagueTeamTables();

// One team's entry of each table: Teams(t), Managers(t), ...
inline TeamRecord& Teams(int t) { return LeagueTeamTables().Teams[t]; }
inline ManagerRecord& Managers(int t) { return LeagueTeamTables().Managers[t]; }
inline TeamLineupRecord& TeamLineups(int t) { return LeagueTeamTables().TeamLineups[t]; }
inline TeamSoundsRecord& TeamSounds(int t) { return LeagueTeamTables().TeamSounds[t]; }
inline TeamRecord& PlayoffTeamStats(int t) { return LeagueTeamTables().PlayoffTeamStats[t]; }

}  // namespace zephra::store
