/*
 * Empties a file of the league folder through an atomic write, and leaves one whose size is
 * already 0 untouched.
 */
#include "teams/empty_league_file.h"

#include <filesystem>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

void EmptyLeagueFile(std::string_view name) {
  const std::filesystem::path path = store::ResolveFileName(store::Folders().LeagueFolder, name);
  if (store::Files().FileSize(path) == 0) return;
  store::WriteFileAtomically(path, "");
}

}  // namespace zephra::teams
