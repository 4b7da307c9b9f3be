/*
 * Copies league membership, city, abbreviation and home park out of the team table for the listed
 * team numbers, so schedule code reads a snapshot.
 */
#include "season/schedule_builder/scheduling_teams.h"

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::season {

SchedulingTeams GatherSchedulingTeams() {
  SchedulingTeams teams;
  for (int t : store::kTeamNumbers) {
    const store::TeamRecord& record = store::Teams(t);
    teams[t] = {record.InLeague == 1, record.City.Str(), record.Abbreviation.Str(), record.HomePark};
  }
  return teams;
}

}  // namespace zephra::season
