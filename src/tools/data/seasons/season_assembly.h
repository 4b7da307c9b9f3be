#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The order every tool that builds a season folder follows: the folder and
// its teams, the league opened with its rules, address book and setup, the
// schedule, the players club by club with the computer manager's defaults,
// the ratings and the season's league averages in the era table.
namespace zephra::tools::data {

struct SeasonPlan {
  int Season = 0;
  std::string FolderWord;  // after "BB" and the year in the folder's name
  std::string LongName;    // the rules' first league name
  int League = 0;          // the era table's league
};

// What differs between the tools that build a season.
struct SeasonSteps {
  // Fills the league's teams and saves them into the season folder (the
  // team table starts empty).
  std::function<void(const std::filesystem::path& folder)> CreateTeams;
  // Fills the roster of `team`, loaded into side 1, with new players
  // numbered from players + 1, raising players for each.
  std::function<void(int team, int& players)> FillTeam;
  // Fills the schedule table; games naming no team are not saved.
  std::function<void()> BuildSchedule;
};

struct SeasonBuilt {
  std::filesystem::path Folder;
  int Players = 0;
};

// Builds the season folder "BB" + year + word under the tools' seasons and
// leaves it the active league, first in the recent leagues. An existing
// folder is reused: its player files and schedule are emptied first, the
// other files overwritten record by record. Failed writes throw FileError.
SeasonBuilt AssembleSeasonFolder(const SeasonPlan& plan, const SeasonSteps& steps);

// The league folder as messages and the recent leagues write it, with its
// closing separator.
std::string FolderText(const std::filesystem::path& folder);

}  // namespace zephra::tools::data
