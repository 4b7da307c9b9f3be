#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "support/demo_league_tree.h"
#include "support/files/raw_file.h"
#include "teams/league_tools/league_tools_test.h"

namespace zephra::test {

using LeagueFiles = std::map<std::string, std::string>;

// Every file under `folder`, by its path inside it, with its bytes.
inline LeagueFiles FilesUnder(const std::filesystem::path& folder) {
  LeagueFiles files;
  for (const std::filesystem::directory_entry& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[std::filesystem::relative(e.path(), folder).generic_string()] = ReadRaw(e.path());
  }
  return files;
}

// The names of the files added, removed or changed from `before` to `after`.
inline std::vector<std::string> ChangedFiles(const LeagueFiles& before, const LeagueFiles& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end() || found->second != bytes) names.push_back(name);
  }
  for (const auto& entry : after) {
    if (!before.contains(entry.first)) names.push_back(entry.first);
  }
  return names;
}

// The open league is the tiny league; a second league of the same shape lies
// beside it, and each tool is handed that one, as a developer working on a
// league other than the one open in the main window would hand it.
class HandedLeagueTest : public LeagueToolsTest {
 protected:
  void SetUp() override {
    LeagueToolsTest::SetUp();
    open_ = store::Folders().LeagueFolder;
    other_ = DataRoot() / "Seasons" / "Other League";
    BuildDemoLeagueTree(folder_.Path() / "program", other_, shape_);
    // Building a league points the folders at it: the tiny league is opened again.
    store::Folders().LeagueFolder = open_;
    store::OpenLeague();
    store::LoadLeagueTeams();
  }
  // The caller loads the league it hands, as the tools form does.
  void LoadHanded() const {
    store::OpenLeague(other_);
    store::LoadLeagueTeams(other_);
  }
  std::filesystem::path open_;
  std::filesystem::path other_;
};

}  // namespace zephra::test
