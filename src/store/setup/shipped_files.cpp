/*
 * Fills the program folder and the data tree from shipped files without replacing what is there,
 * and installs a demo league when the first recent entry is not a league folder. The install
 * functions share one copy step, which throws when a shipped file cannot be read. The league step
 * needs the data root and recent leagues loaded beforehand.
 */
#include "store/setup/shipped_files.h"

#include <optional>
#include <vector>

#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/path_key.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// The data tree's folders that the program ships pictures for.
constexpr const char* kShippedPictureFolders[] = {kBallparkFolderName, kLogoFolderName, kUniformFolderName};

void CopyMissingFiles(const fs::path& from, const fs::path& to) {
  FileLayer& files = Files();
  files.MakeFolder(to);
  for (const std::string& name : files.FileNames(from)) {
    const fs::path target = to / name;
    // Presence counts, not content: a file of 0 bytes still has a size and is kept, as is a folder
    // of that name.
    if (files.FileSize(target) || files.IsFolder(target)) continue;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(from / name);
    if (!bytes) throw FileError(target, "Could not install the shipped file");
    files.Replace(target, *bytes);
  }
}

}  // namespace

void InstallShippedProgramFiles(const fs::path& shippedProgram, const fs::path& programFolder) {
  CopyMissingFiles(shippedProgram, programFolder);
}

void InstallShippedPictures(const fs::path& shippedPictures) {
  for (const char* folder : kShippedPictureFolders) {
    // Skipping an absent shipped folder also avoids making an empty one in the data root.
    if (Files().IsFolder(shippedPictures / folder)) CopyMissingFiles(shippedPictures / folder, Folders().DataRoot / folder);
  }
}

bool InstallDemoLeagueWhenNoLeagueIsFirst(const fs::path& shippedLeagues) {
  const fs::path seasons = WithTrailingSeparator(Folders().DataRoot / kSeasonsFolderName);
  const std::string& active = DataTree().RecentLeagues[1];
  if (IsLeagueFolder(active)) return false;
  const fs::path shipped = shippedLeagues / kDemoLeagueName;
  if (!FolderExists(shipped)) return false;
  const fs::path installed = seasons / kDemoLeagueName;
  // Copying comes before the list change, so a throw here leaves the recent leagues as they were.
  CopyMissingFiles(shipped, installed);
  // A first start leaves no league or the bare Seasons folder first; any
  // other entry may be a league on a disk not plugged in now.
  if (active.empty() || SamePath(active, seasons)) {
    DataTree().RecentLeagues[1] = installed.string();
    SaveRecentLeagues();
  } else {
    PutNewLeagueFirstInRecentLeagues(installed.string());
  }
  return true;
}

}  // namespace zephra::store
