#include "store/league_services.h"
#include "store/league_teams_view.h"

namespace zephra::store {

// The team table's season, in-league flag, abbreviation and city of a team.
TeamFacts LeagueTeamFacts(int) { return {}; }
// Stores a team's abbreviation in the team table.
void SetLeagueTeamAbbreviation(int, std::string_view) {}
// The team number loaded on a side.
int SideTeamNumber(int) { return 0; }
// Reads the home team's manager record, repairs its time zone and gives the index.
int HomeTeamTimeZone(int) { return 0; }
// Reads the program setup file.
void LoadSetupFile() {}
// Writes the program setup file.
void SaveSetupFile() {}
// The setup record's current encyclopedia.
int SetupCurrentEncyclopedia() { return 1; }
// Stores the setup record's current encyclopedia.
void SetSetupCurrentEncyclopedia(int) {}
// Sets the draft window's option defaults in the setup record once.
void SetDraftWindowSetupDefaults() {}
// Games per season from the era table.
int EraSeasonGames(int, int) { return 0; }
// Samples the player file and re-derives missing ratings.
void CheckDerivedPlayerRatings() {}
// Checks that the league folder can be written.
void CheckLeagueFolder() {}

}  // namespace zephra::store
