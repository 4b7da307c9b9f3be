/*
 * Gathers the teams into a snapshot of copies, so later table changes do not show in it.
 * TimeZoneOf is the exception: it calls the live lookup, which may write a manager record.
 */
#include "store/league/teams/league_teams_view.h"

namespace zephra::store {

int LeagueTeamsView::FirstInLeagueSeason(int last) const {
  for (int team = 1; team <= last; ++team) {
    if (team > 80 && team < 201) continue;
    if (InLeague(team)) return Season(team);
  }
  return 0;
}

LeagueTeamsView GatherLeagueTeams() {
  LeagueTeamsView view;
  for (int team = 1; team <= 240; ++team) {
    if (team > 80 && team < 201) continue;
    view.Teams[team] = LeagueTeamFacts(team);
  }
  view.SideOneTeam = SideTeamNumber(1);
  view.TimeZoneOf = HomeTeamTimeZone;
  return view;
}

}  // namespace zephra::store
