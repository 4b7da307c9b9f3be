/*
 * Points the shared LeagueFolder at another folder and restores the earlier value on destruction,
 * unless Keep ran to its end.
 */
#include "store/setup/active_league_scope.h"

#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"

namespace zephra::store {

ActiveLeagueScope::ActiveLeagueScope(const std::filesystem::path& folder)
    : before_(Folders().LeagueFolder), folder_(folder) {
  Folders().LeagueFolder = folder;
}

ActiveLeagueScope::~ActiveLeagueScope() {
  if (!kept_) Folders().LeagueFolder = before_;
}

void ActiveLeagueScope::Keep() {
  PutNewLeagueFirstInRecentLeagues(WithTrailingSeparator(folder_).string());
  SaveSetupFile();
  // Set last, so an exception from either call above still lets the destructor restore the folder.
  kept_ = true;
}

}  // namespace zephra::store
