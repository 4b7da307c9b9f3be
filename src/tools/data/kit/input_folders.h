#pragma once

#include <filesystem>
#include <string_view>

// Where the tools read their outside data sets and write their seasons.
// Drive C of the tools is the developer root; each data set has one input
// folder at its top, and season folders lie under its data root's "Seasons".
namespace zephra::tools::data {

enum class InputSet {
  HistoricalDatabase,  // the public historical database's CSV files
  ResearchDatabase,    // the research database: splits, daily lineups, parks
  NegroLeagueSets,     // the research database's Negro league sets
  GameLogArchive,      // the game-log archive's schedules and lineup texts
  OldLineupTexts,      // the old seasons' daily lineup texts
  ReferenceSchedules,  // the reference site's schedules
  FirstFeed,           // the first statistics feed
  SecondFeed,          // the second statistics feed
  EraFiles,            // the league-season averages the era table is rebuilt from
  SpringStatistics,    // the current spring training's batters and pitchers
  SeasonPackages,      // the zipped season folders the player catalog is built from
};

// The folder of one data set, under the developer root.
std::filesystem::path InputFolder(InputSet set);

// The folder's name, for messages.
std::string_view InputFolderName(InputSet set);

// Drive C's "Seasons" folder under its data root.
std::filesystem::path ToolSeasonsFolder();

// A season folder: "BB", the season year and an optional suffix
// ("-WHAT-IF"), under ToolSeasonsFolder().
std::filesystem::path SeasonFolder(int season, std::string_view suffix = {});

}  // namespace zephra::tools::data
