/*
 * Sets one check-box value in the manager record of the team on a side and saves that team's
 * records at once; the two setters differ only in the field they hand to Store.
 */
#include "teams/manager_settings/substitution_boxes.h"

#include <cstdint>

#include "store/league/league_teams.h"
#include "store/league/team_files.h"
#include "store/league/team_numbers.h"
#include "store/sides.h"

namespace zephra::teams {

namespace {

void Store(int side, std::uint8_t store::ManagerRecord::*field, bool checked) {
  const int team = store::Sides().SideTeam[side];
  // Without a valid team number nothing is changed or saved.
  if (!store::IsTeamNumber(team)) return;
  store::Managers(team).*field = checked ? 1 : 0;
  store::SaveManagerRecords(team);
}

}  // namespace

void SetSubForTiredPlayers(int side, bool checked) {
  Store(side, &store::ManagerRecord::SubForTiredPlayers, checked);
}

void SetSubForPaceOverRealUsage(int side, bool checked) {
  Store(side, &store::ManagerRecord::SubForPaceOverRealUsage, checked);
}

}  // namespace zephra::teams
