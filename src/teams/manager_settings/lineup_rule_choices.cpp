/*
 * Stores the choices of the lineup-rules frame; the setters differ only in the field and value
 * they hand to Store, which changes the record and saves it in one step.
 */
#include "teams/manager_settings/lineup_rule_choices.h"

#include <cstdint>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

// The pointer to member lets one routine serve every field. A side without a valid team number
// changes and saves nothing.
void Store(int side, std::uint8_t store::ManagerRecord::*field, int value) {
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return;
  store::Managers(team).*field = static_cast<std::uint8_t>(value);
  store::SaveManagerRecords(team);
}

}  // namespace

void SetSubForTiredPlayers(int side, bool checked) {
  Store(side, &store::ManagerRecord::SubForTiredPlayers, checked);
}

void SetSubForPaceOverRealUsage(int side, bool checked) {
  Store(side, &store::ManagerRecord::SubForPaceOverRealUsage, checked);
}

void ChooseNextLineup(int side, int hand, int listIndex) {
  if (listIndex < 0 || listIndex > 4) return;
  if (hand == 1) {
    Store(side, &store::ManagerRecord::NextLineupVsLeft, listIndex + 1);
  } else {
    // Index 2 stores 8 here but 3 for hand 1; a hand other than 1 counts as right.
    Store(side, &store::ManagerRecord::NextLineupVsRight, listIndex + 6);
  }
}

}  // namespace zephra::teams
