#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/data/seasons/historical_tables.h"

// The clubs of one historical league-season and their rosters.
namespace zephra::tools::data {

// One league-season the import builds.
struct HistoricalSeason {
  int Year = 0;
  std::string Code;  // the league code of the tables
  std::string LongName;
  std::string FolderWord;
  int League = 0;
};

// Team numbers from 1 upward for the season's rows of "teams.csv" in file
// order, each filled and saved into the league folder `folder`; the home
// park is the last park of that name, else park 1.
void CreateHistoricalTeams(const std::filesystem::path& folder, const HistoricalTables& tables,
                           const HistoricalSeason& season);

// Whether the tables hold a batting or pitching row of a club of the season.
bool SeasonHasPlayers(const HistoricalTables& tables, const HistoricalSeason& season);

// Fills the roster of team (loaded into side 1) from its batting, pitching
// and fielding rows, new players numbered from players + 1. Entries past
// the roster's 100 slots are left off and named in offRoster.
void FillHistoricalTeam(const HistoricalTables& tables, const HistoricalSeason& season, int team, int& players,
                        std::vector<std::string>& offRoster);

}  // namespace zephra::tools::data
