#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The league members directory: the in-league teams by city with their
// season, names, park, manager and their member's contact data.
namespace zephra::shell {

// The in-league teams, by city as stored (the exchange sort, lowest first).
std::vector<int> DirectoryTeams();

// `ViewLeagueDirectoryViewPrint`'s text.
std::vector<std::string> LeagueDirectoryLines();

// `ViewLeagueDirectorySpreadsheet`'s file: the league name and
// " League Directory.csv" made one plain name in the league folder, a
// header line and one line per team, every cell quoted where it must be.
std::filesystem::path LeagueDirectoryFile();
std::string LeagueDirectoryCsv();

// "View/Print" and "Save As Spreadsheet" of Reports > League > "League
// Members Directory" and of the team editor. A file that cannot be
// written is told.
void ViewLeagueDirectoryViewPrint();
void ViewLeagueDirectorySpreadsheet();

}  // namespace zephra::shell
