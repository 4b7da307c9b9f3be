#include "tools/data/kit/club_walk.h"

#include "loading/team_load.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "teams/cursors_kept.h"

namespace zephra::tools::data {

std::vector<int> InLeagueClubs() {
  std::vector<int> clubs;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) clubs.push_back(team);
  }
  return clubs;
}

void ForEachClubLoaded(int side, const std::function<void(int team)>& change) {
  const teams::CursorsKept cursors;
  for (const int team : InLeagueClubs()) {
    loading::LoadTeam(team, side);
    store::PointCursorAt(team, side);
    change(team);
    loading::SaveTeam(side);
  }
}

}  // namespace zephra::tools::data
