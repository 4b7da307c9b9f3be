#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"
#include "tools/data/negro_league/negro_files.h"

// The Negro league season build of the research database's sets: teams,
// players with their ratings, manager settings and two computer lineups a
// club, the rules and the schedule, in the order every season build follows.
namespace zephra::tools::data {

inline constexpr int kNegroLeagueSeason = 1925;
inline constexpr int kNegroLeague = 5;  // the era table's Negro League entry
inline constexpr std::string_view kNegroFolderWord = "NegroLeague";

// The share of his steals a runner is taken to have been caught on, by his
// steals per 600 at-bats.
double CaughtStealingShare(double stealsPer600);
int EstimatedCaughtStealing(double steals, double atBats);

// The position 1..9 of a fielding code ("CF" 8, "C" 2, "SS" 6); 0 for the
// codes that give none ("PH", "PR", ""); -1 for a code the build cannot place.
int NegroFieldingPosition(std::string_view code);

struct NegroSeasonFiles {
  NegroTable Teams, People, Batting, Pitching, Fielding, Managers, Schedule;
};

// The seven files of the input folder; a missing one stops the tool.
NegroSeasonFiles ReadNegroSeasonFiles();

// What would end the build half-way is found before its first write: a
// schedule year outside 1900..1950, a fielding code of a player of the
// season that names no position, a league code past its ten team numbers. The tool stops,
// naming the row.
void CheckNegroSeasonFiles(const NegroSeasonFiles& files, int season);

struct NegroTeamRow {
  int Row = 0;
  int Team = 0;
};

// The season's rows of the teams file (row 2 on) with their team numbers:
// each league code starts a block of ten, 1, 11, 21 ...
std::vector<NegroTeamRow> NegroTeamNumbers(const NegroTable& teams, int season);

// Builds the season folder "BB<season>NegroLeague" and leaves it the active
// league. Players a full roster cannot take keep team 99 and are named in
// offRoster.
void BuildNegroLeagueSeason(const NegroSeasonFiles& files, int season, std::vector<std::string>& offRoster);

// `LoadAllDataCommand`: reads and checks the files, asks "Done Loading Data!
// Create Seasons?" and on Yes builds the 1925 season and saves the setup.
void LoadAllNegroLeagueData(platform::Talk& talk);

}  // namespace zephra::tools::data
