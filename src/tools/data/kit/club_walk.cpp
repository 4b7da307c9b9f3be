/*
 * Runs a caller's function on one club after another, using a single side that each load fills
 * anew. The public forms differ in their club list and in whether they save, and share Walk for
 * the order load, visit, save. The in-league list is complete before the first load, so a visit
 * that changes a flag does not alter the walk.
 */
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

void Walk(const std::filesystem::path& league, int side, const std::vector<int>& clubs,
          const std::function<void(int team, int side)>& visit, bool save) {
  const teams::CursorsKept cursors;
  for (const int team : clubs) {
    loading::LoadTeam(league, team, side);
    {
      // The inner block ends this scope before SaveTeam, so it covers the visit alone.
      const store::TeamSideScope club(team, side);
      visit(team, side);
    }
    if (save) loading::SaveTeam(league, side);
  }
}

}  // namespace

void ForEachClubLoaded(const std::filesystem::path& league, int side,
                       const std::function<void(int team, int side)>& change) {
  Walk(league, side, InLeagueClubs(), change, true);
}

void ForEachClubLoaded(const std::filesystem::path& league, int side, const std::vector<int>& clubs,
                       const std::function<void(int team, int side)>& change) {
  Walk(league, side, clubs, change, true);
}

void ForEachClubRead(const std::filesystem::path& league, int side,
                     const std::function<void(int team, int side)>& look) {
  Walk(league, side, InLeagueClubs(), look, false);
}

}  // namespace zephra::tools::data
