#include "store/setup/shipped_files.h"

#include <system_error>

#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/file_error.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

void CopyMissingFiles(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const fs::path target = to / it->path().filename();
    if (fs::exists(target)) continue;
    std::error_code copyError;
    fs::copy_file(it->path(), target, copyError);
    if (copyError) throw FileError(target, "Could not install the shipped file");
  }
}

}  // namespace

void InstallShippedProgramFiles(const fs::path& shippedProgram, const fs::path& programFolder) {
  CopyMissingFiles(shippedProgram, programFolder);
}

bool InstallDemoLeagueOnFirstStart(const fs::path& shippedLeagues) {
  // A first start leaves the bare Seasons folder as the active league.
  const fs::path seasons = WithTrailingSeparator(Folders().DataRoot / kSeasonsFolderName);
  const std::string& active = DataTree().RecentLeagues[1];
  if (!active.empty() && WithTrailingSeparator(active) != seasons) return false;
  const fs::path shipped = shippedLeagues / kDemoLeagueName;
  if (!fs::is_directory(shipped)) return false;
  const fs::path installed = seasons / kDemoLeagueName;
  CopyMissingFiles(shipped, installed);
  DataTree().RecentLeagues[1] = installed.string();
  SaveRecentLeagues();
  return true;
}

}  // namespace zephra::store
