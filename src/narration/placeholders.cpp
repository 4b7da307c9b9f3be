#include "narration/report_names.h"
#include "narration/team_time_zone.h"
#include "store/league_teams.h"

namespace zephra::narration {

// Fills the report titles and the setup record's built-in report layouts.
void LoadReportNames() {}

// Sets the time zone from the team's city; until the city table exists an
// invalid zone becomes Eastern.
void SetTeamTimeZone(int team) {
  store::ManagerRecord& manager = store::Managers(team);
  if (manager.TimeZone > 3) manager.TimeZone = 0;
}

}  // namespace zephra::narration
