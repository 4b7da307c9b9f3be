/*
 * Keeps one process-wide team count, which CountInLeagueTeams replaces only once its loop is done
 * and others may change through the returned reference.
 */
#include "season/schedule_builder/in_league_team_count.h"

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::season {

int& InLeagueTeamCount() {
  static int count = 0;
  return count;
}

void CountInLeagueTeams() {
  int count = 0;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) ++count;
  }
  InLeagueTeamCount() = count;
}

}  // namespace zephra::season
