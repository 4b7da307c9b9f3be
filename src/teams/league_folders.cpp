/*
 * Makes and deletes league folders under the Seasons folder. Paths are compared through
 * CanonicalFolder, so the checks for the parent folder, the active league and the recent list do
 * not depend on how a path was spelled. Refusals are told to the person here, and the caller
 * learns the outcome from the empty optional or the false result.
 */
#include "teams/league_folders.h"

#include <string>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

constexpr int kRecentEntriesChecked = 10;

// Looks at direct entries and stops at the first folder; an error ends the loop instead of
// throwing.
bool HoldsFolders(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) return true;
  }
  return false;
}

// Expects a path already in canonical form, as the entries are brought to that form before
// comparing. A match is blanked in place, so the other entries keep their numbers.
void ForgetRecentLeague(const fs::path& folder) {
  auto& recent = store::DataTree().RecentLeagues;
  for (int i = 1; i <= kRecentEntriesChecked; ++i) {
    if (!recent[i].empty() && CanonicalFolder(recent[i]) == folder) recent[i].clear();
  }
  store::WriteRecentLeagues();
}

}  // namespace

fs::path SeasonsFolder() { return store::Folders().DataRoot / store::kSeasonsFolderName; }

fs::path CanonicalFolder(const fs::path& folder) {
  std::error_code ec;
  // Resolves as much of the path as exists, so a folder not yet made can be named too. If that
  // fails, the path is tidied by its text alone.
  fs::path path = fs::weakly_canonical(folder, ec);
  if (ec) path = folder.lexically_normal();
  // A trailing separator leaves an empty last element; drop it so paths compare.
  if (!path.empty() && path.filename().empty()) path = path.parent_path();
  return path;
}

std::optional<fs::path> MakeBlankLeagueFolder(std::string_view name) {
  // Trimming comes before the separator is cut, so "Spring/ " becomes "Spring/" and then "Spring".
  // One separator is forgiven; a second one fails the plain name check.
  name = platform::RightTrimmed(name);
  if (name.ends_with('/') || name.ends_with('\\')) name.remove_suffix(1);
  if (!store::IsPlainFileName(name)) {
    platform::Tell("Enter one plain folder name, without separators!", "Invalid folder name!");
    return std::nullopt;
  }
  const fs::path folder = SeasonsFolder() / std::string(name);
  std::error_code ec;
  if (fs::exists(folder, ec)) {
    platform::Tell(folder.string() + " already exists!", "Folder already exists!", platform::DialogIcon::Critical);
    return std::nullopt;
  }
  // Creates the Seasons folder as well when it is missing.
  if (!fs::create_directories(folder, ec)) {
    platform::Tell(folder.string() + " could not be created!", "Folder not created!");
    return std::nullopt;
  }
  return store::WithTrailingSeparator(folder);
}

void SaveBlankLeagueRules() {
  store::League().LeagueRules.StandingsOneDivision = 0;
  store::SaveLeagueRules();
}

bool DeleteLeagueFolder(const fs::path& selected) {
  const fs::path folder = CanonicalFolder(selected);
  // The parent must equal Seasons: Seasons/A passes, while Seasons itself and Seasons/A/B are
  // refused.
  if (folder.parent_path() != CanonicalFolder(SeasonsFolder()) || !fs::is_directory(folder)) {
    platform::Tell("Double-Click A Valid Season Folder!", "Invalid Selection!");
    return false;
  }
  if (folder == CanonicalFolder(store::Folders().LeagueFolder)) {
    platform::Tell("You Can't Delete The Active League Folder!", "Invalid Selection!");
    return false;
  }
  // League folders kept inside this one would go with it, so it is refused before the questions
  // are asked.
  if (HoldsFolders(folder)) {
    platform::Tell(folder.string() + " holds other folders and is not deleted!", "Invalid Selection!");
    return false;
  }
  const std::string question = "Delete?\r" + folder.string();
  if (!platform::Ask(question, "Delete Season Folder?", platform::DialogIcon::Critical)) return false;
  if (!platform::Ask("Please Confirm!\r" + question, "Delete Season Folder?", platform::DialogIcon::Critical)) {
    return false;
  }
  // Done while the folder still exists, so that links in the recent entries can still be resolved
  // to it.
  ForgetRecentLeague(folder);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (ec) {
    platform::Tell(folder.string() + " could not be deleted: " + ec.message(), "Folder not deleted!");
    return false;
  }
  return true;
}

}  // namespace zephra::teams
