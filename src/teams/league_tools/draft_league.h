#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "teams/blank_teams.h"

// A new league to be filled by a draft: its teams none, imported from a
// season folder with empty rosters, or numbered blank teams; its players,
// when imported, all in the free-agent pool.
namespace zephra::teams {

enum class DraftTeamSource { None, Import, Create };

struct DraftLeagueChoices {
  std::string FolderName;  // the new folder, one plain name under Seasons
  int Year = 0;
  DraftTeamSource Teams = DraftTeamSource::None;
  std::string TeamFolder;  // a folder of Seasons; empty when none is chosen
  BlankTeamLayout Layout;  // for DraftTeamSource::Create; Year is taken from above
  bool ImportPlayers = false;
  std::string PlayerFolder;  // likewise
};

// The folders of Seasons, by name.
std::vector<std::string> SeasonFolderNames();

// Checks the choices (telling the user what is missing), creates the folder
// and builds the league in it: teams, players as free agents after the
// partial-season duplicates are removed, no injuries and no replay
// statistics. The new folder is then the league folder, not yet opened as
// the active league. Nothing when refused: a refusal or a folder that cannot
// be made leaves the open league untouched. Failed writes throw FileError.
std::optional<std::filesystem::path> CreateDraftLeague(const DraftLeagueChoices& choices);

}  // namespace zephra::teams
