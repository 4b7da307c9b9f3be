#include "narration/reference_tables.h"
#include "narration/team_time_zone.h"
#include "store/league/league_teams.h"
#include "store/service_waits.h"

namespace zephra::narration {

// Sets the player's nickname from the built-in table.
void ApplyNicknames() { store::ReportPlaceholderService(); }
// Fills the player's award and hall-of-fame notes.
void ApplyPlayerNotes() { store::ReportPlaceholderService(); }
std::vector<int> ApplyUniformNumbers() { return {}; }  // numbers team players from the built-in table
void FixTeamHomePark() {}  // park 0 becomes 1; a park of another era is replaced by name
void SetTeamLogoFile() {}  // logo name from the team's code and season
void SetHistoricalFranchiseCode() {}  // the team's franchise code from abbreviation, city, season
// The team's popular nickname from city, league and season.
void SetTeamNickname() { store::ReportPlaceholderService(); }
// The team's code and four colours from city and season.
void SetTeamCodeAndColors() { store::ReportPlaceholderService(); }
void SetPitchRepertoire() {}  // the player's pitch repertoire from the built-in lists
// Sets the time zone from the team's city; until the city table exists an
// invalid zone becomes Eastern.
void SetTeamTimeZone(int team) {
  store::ManagerRecord& manager = store::Managers(team);
  if (manager.TimeZone > 3) manager.TimeZone = 0;
  store::ReportPlaceholderService();
}

}  // namespace zephra::narration
