/*
 * Maps each input set to a folder name and joins the paths the tools use. Inputs lie directly
 * under the developer root, while season folders go through the data root derived from it.
 */
#include "tools/data/kit/input_folders.h"

#include <array>
#include <string>
#include <utility>

#include "platform/files/folders.h"
#include "store/setup/data_folders.h"

namespace zephra::tools::data {

namespace {

// Entries are found by their set, so their order is free. The count is written out and must grow
// with a new entry.
constexpr std::array<std::pair<InputSet, std::string_view>, 11> kInputFolders{{
    {InputSet::HistoricalDatabase, "historical-database"},
    {InputSet::ResearchDatabase, "research-database"},
    {InputSet::NegroLeagueSets, "negro-league-sets"},
    {InputSet::GameLogArchive, "Baseball-Schedules"},
    {InputSet::OldLineupTexts, "Daily Baseball Lineups"},
    {InputSet::ReferenceSchedules, "reference-schedules"},
    {InputSet::FirstFeed, "first-feed"},
    {InputSet::SecondFeed, "second-feed"},
    {InputSet::EraFiles, "Baseball Era Data"},
    {InputSet::SpringStatistics, "Baseball Statistics"},
    {InputSet::SeasonPackages, "aaaaBaseball"},
}};

}  // namespace

std::string_view InputFolderName(InputSet set) {
  for (const auto& [entry, name] : kInputFolders) {
    if (entry == set) return name;
  }
  // A set without an entry gets an empty name, and InputFolder would then lead to the developer
  // root itself.
  return {};
}

std::filesystem::path InputFolder(InputSet set) { return platform::DeveloperRoot() / InputFolderName(set); }

std::filesystem::path ToolSeasonsFolder() {
  return platform::DataRootOf(platform::DeveloperRoot()) / store::kSeasonsFolderName;
}

// Season 1927 with "-WHAT-IF" gives "BB1927-WHAT-IF".
std::filesystem::path SeasonFolder(int season, std::string_view suffix) {
  return ToolSeasonsFolder() / ("BB" + std::to_string(season) + std::string(suffix));
}

}  // namespace zephra::tools::data
