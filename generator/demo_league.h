#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "generator/demo_parks.h"
#include "store/records/era_record.h"

// The fictional demo league, written through the store's records: teams,
// players with real-season lines and the ratings derived from them, managers, rules, a balanced schedule and
// empty scores, playoffs, news and record book.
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
  // League 1 teams first, then league 2; within each league the first half
  // is one division. Each league needs an even number of teams.
  std::vector<DemoTeam> League1;
  std::vector<DemoTeam> League2;
  int Reserves = 4;
  int DivisionGames = 26;       // games between division rivals
  int OtherDivisionGames = 21;  // games between teams of the other division
  store::EraRecord League1Era;  // the real season's averages the players are drawn around
  store::EraRecord League2Era;
};

// The sixteen teams of the shipped demo league, in two leagues of two divisions.
DemoLeagueShape ShippedDemoLeague(const store::EraRecord& league1Era, const store::EraRecord& league2Era);

// A small league of two teams per league with short rosters and a short
// schedule, for tests.
DemoLeagueShape TinyDemoLeague(const store::EraRecord& era);

// The averages of a recent full season, for leagues built without the era file.
store::EraRecord ModernEraRow();

// Writes the league into `leagueFolder`, which must exist. Uses and leaves
// changed the store's tables and folders; the parks are written separately
// (WriteDemoParks) into the program folder.
void BuildDemoLeague(const std::filesystem::path& leagueFolder, const DemoLeagueShape& shape);

}  // namespace zephra::generator
