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

namespace {

void Walk(int side, const std::function<void(int team)>& visit, bool save) {
  const teams::CursorsKept cursors;
  for (const int team : InLeagueClubs()) {
    loading::LoadTeam(team, side);
    {
      const store::TeamSideScope working(team, side);
      visit(team);
    }
    if (save) loading::SaveTeam(side);
  }
}

}  // namespace

void ForEachClubLoaded(int side, const std::function<void(int team)>& change) { Walk(side, change, true); }

void ForEachClubRead(int side, const std::function<void(int team)>& look) { Walk(side, look, false); }

}  // namespace zephra::tools::data
