#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "generator/demo_parks.h"
#include "store/records/league/era_record.h"

// The fictional demo league, written through the store's records: teams,
// players with real-season lines and the ratings derived from them, free
// agents after the clubs' players, managers, rules, a balanced schedule and
// empty scores, playoffs, news and record book, and a draft begun when the
// shape asks for one.
namespace zephra::generator {

struct DemoTeam {
  int Number = 0;  // team number: its division follows from it
  std::string City;
  std::string Nickname;
  std::string Abbreviation;
  std::string Manager;
  std::int32_t ForeColor = 0;  // 0x00BBGGRR
  std::int32_t BackColor = 0;
  DemoPark Park;
};

struct DemoLeagueShape {
  int Season = 2019;
  std::string League1Name = "Continental";
  std::string League2Name = "Frontier";
  // League 1 teams first, then league 2. A team's division follows from its
  // number: teams 1..10 are division 1, 11..20 division 2, and so on.
  std::vector<DemoTeam> League1;
  std::vector<DemoTeam> League2;
  int Reserves = 4;
  int FreeAgents = 0;           // players of the season on no club (MakeFreeAgents)
  int DraftRounds = 0;          // the rounds of a draft begun for them (BeginDemoDraft); 0 none
  int DivisionGames = 26;       // games between division rivals
  int OtherDivisionGames = 21;  // games between teams of different divisions
  int DivisionMeetings = 8;     // the series those games are split into
  int OtherDivisionMeetings = 8;
  store::EraRecord League1Era;  // the real season's averages the players are drawn around
  store::EraRecord League2Era;
};

// Whether a league's teams carry a designated hitter: the second's do, the
// first's pitchers bat.
bool UsesDesignatedHitter(int league);

// The sixteen teams of the shipped demo league, in two leagues of two
// divisions, and twelve free agents with a draft of one round begun.
DemoLeagueShape ShippedDemoLeague(const store::EraRecord& league1Era, const store::EraRecord& league2Era);

// A small league of two teams per league with short rosters, no free agents
// and a short schedule, for tests.
DemoLeagueShape TinyDemoLeague(const store::EraRecord& era);

// The averages of a recent full season, for leagues built without the era file.
store::EraRecord ModernEraRow();

// The parks of the league's teams, league 1 first.
std::vector<DemoPark> DemoLeagueParks(const DemoLeagueShape& shape);

// Writes the league into `leagueFolder`, which must exist. Uses and leaves
// changed the store's tables and folders; the parks are written separately
// (WriteDemoParks) into the program folder. A shape whose schedule cannot be
// made (BuildBalancedSchedule) throws std::invalid_argument before any file
// is written.
void BuildDemoLeague(const std::filesystem::path& leagueFolder, const DemoLeagueShape& shape);

}  // namespace zephra::generator
