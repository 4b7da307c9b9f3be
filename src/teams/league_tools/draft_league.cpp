/*
 * Builds a new league in a fresh folder from the user's choices. The choices are checked before
 * anything is created. The new folder then becomes the shared league folder, and the import and
 * creation steps, which read that shared setting, work inside it. Teams come before players, and
 * injuries and statistics are cleared last so that imported records are covered too.
 */
#include "teams/league_tools/draft_league.h"

#include <algorithm>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "teams/league_folders.h"
#include "teams/league_tools/league_passes.h"
#include "teams/league_tools/partial_players.h"
#include "teams/league_tools/player_upkeep.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

// A folder named in a list of Seasons; nothing for an empty or unsafe name.
std::optional<fs::path> SeasonFolder(const std::string& name) {
  if (!store::IsPlainFileName(name)) return std::nullopt;
  return SeasonsFolder() / name;
}

// Reports the first problem found and stops there. CreateDraftLeague relies on these tests: it
// dereferences SeasonFolder for the team and player folders without checking again.
bool Refused(const DraftLeagueChoices& c) {
  if (c.Teams == DraftTeamSource::Import && !SeasonFolder(c.TeamFolder)) {
    platform::Tell("You must select a TEAM folder!", "Missing Selection!");
    return true;
  }
  if (c.ImportPlayers && !SeasonFolder(c.PlayerFolder)) {
    platform::Tell("You must select a PLAYER folder!", "Missing Selection!");
    return true;
  }
  if (platform::Trimmed(c.FolderName).empty()) {
    platform::Tell("You must enter a new folder name!", "Invalid Selection!");
    return true;
  }
  // An empty list of team numbers means that the layout cannot be numbered, so it is refused here,
  // before a folder exists.
  if (c.Teams == DraftTeamSource::Create && BlankTeamNumbers(c.Layout).empty()) {
    platform::Tell("Two leagues hold at most 4 divisions each!", "Too many divisions!");
    return true;
  }
  return false;
}

// Copies the league file `name` of a season folder into the new league; a
// season without it gives nothing.
bool CopyLeagueFile(const fs::path& from, std::string_view name) {
  const fs::path source = store::ResolveFileName(from, name);
  std::error_code ec;
  // With the error code form, a source that cannot be examined counts as absent and does not
  // throw.
  if (!fs::is_regular_file(source, ec)) return false;
  const fs::path target = store::Folders().LeagueFolder / std::string(name);
  if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) {
    throw store::FileError(target, "Could not copy " + source.string());
  }
  return true;
}

// The copied team file must be loaded before the loop, since the season and the empty rosters are
// set in memory and saved from there. A season without a team file leaves the new league's teams
// as they were.
void ImportTeams(const fs::path& from, int year) {
  if (!CopyLeagueFile(from, store::kTeamFile)) return;
  store::LoadLeagueTeams();
  for (int team : store::kTeamNumbers) {
    store::TeamRecord& t = store::Teams(team);
    t.Season = static_cast<std::int16_t>(year);
    t.Roster = {};
  }
  store::SaveTeamRecord();
}

void CreateTeams(BlankTeamLayout layout, int year) {
  // The layout is a copy, so the year chosen for the league replaces its own without touching the
  // caller's choices.
  layout.Year = year;
  for (int team : BlankTeamNumbers(layout)) store::Managers(team).ThirdColor = 0;
  CreateBlankTeams(layout);
}

void ImportPlayersAsFreeAgents(const fs::path& from) {
  if (!CopyLeagueFile(from, store::kPlayerFile)) return;
  // Partial records must go first, because they are marked with team 0 and the pass below skips
  // that team. Of two records of one name with 120 and 300 at-bats, the first gets team 0 and
  // stays out of the pool, while the second becomes a free agent.
  DeleteDraftLeaguePartialPlayers();
  // The table in memory still holds the old teams, which the pass below changes only in the file.
  store::PlayerTables().Clear();
  ForEachPlayerRecord([](int, store::PlayerRecord& p) {
    if (p.Team != 0) p.Team = store::kFreeAgentTeam;
  });
}

}  // namespace

std::vector<std::string> SeasonFolderNames() {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing Seasons folder gives an empty list, and an error while stepping ends the list with
  // the names found so far.
  for (fs::directory_iterator it(SeasonsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) names.push_back(it->path().filename().string());
  }
  // The order is by character code, so "Zeta" comes before "alpha".
  std::ranges::sort(names);
  return names;
}

std::optional<fs::path> CreateDraftLeague(const DraftLeagueChoices& choices) {
  if (Refused(choices)) return std::nullopt;
  const std::optional<fs::path> folder = MakeBlankLeagueFolder(choices.FolderName);
  if (!folder) return std::nullopt;
  // From here on the league folder is the new one. The copies and record passes below take their
  // target from it, so moving any of them above this line would change the league that was open
  // before.
  store::Folders().LeagueFolder = *folder;
  store::CheckLeagueFolder();
  store::SaveSetupFile();
  store::LoadLeagueTeams();
  store::Screen().RefreshBlocked = false;
  if (choices.Teams == DraftTeamSource::Import) ImportTeams(*SeasonFolder(choices.TeamFolder), choices.Year);
  if (choices.Teams == DraftTeamSource::Create) CreateTeams(choices.Layout, choices.Year);
  if (choices.ImportPlayers) ImportPlayersAsFreeAgents(*SeasonFolder(choices.PlayerFolder));
  DeleteInjuries();
  ZeroStats();
  return folder;
}

}  // namespace zephra::teams
