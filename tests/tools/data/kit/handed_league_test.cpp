#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "support/demo_league_tree.h"
#include "support/raw_file.h"
#include "teams/league_tools/league_tools_test.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/projection/daily_lineup_tools.h"
#include "tools/data/projection/projection_finishing.h"
#include "tools/data/projection/projection_years.h"
#include "tools/data/projection/season_scaling.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Every file under `folder`, by its path inside it, with its bytes.
Files FilesUnder(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).generic_string()] = test::ReadRaw(e.path());
  }
  return files;
}

// The names of the files added, removed or changed from `before` to `after`.
std::vector<std::string> ChangedFiles(const Files& before, const Files& after) {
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
class HandedLeagueTest : public test::LeagueToolsTest {
 protected:
  void SetUp() override {
    LeagueToolsTest::SetUp();
    open_ = store::Folders().LeagueFolder;
    other_ = DataRoot() / "Seasons" / "Other League";
    test::BuildDemoLeagueTree(folder_.Path() / "program", other_, shape_);
    // Building a league points the folders at it: the tiny league is opened again.
    store::Folders().LeagueFolder = open_;
    store::OpenLeague();
    store::LoadLeagueTeams();
  }
  fs::path open_;
  fs::path other_;
};

struct ToolCase {
  const char* name;
  std::function<void(const fs::path& league, platform::Talk& talk)> run;
  bool yes = false;  // the tool asks before it changes anything
};

TEST_F(HandedLeagueTest, EachToolChangesTheLeagueItIsHandedAndLeavesTheOpenLeagueAsItWas) {
  const ToolCase cases[] = {
      {"players off the clubs", [](const fs::path& l, platform::Talk& t) { RemoveFreeAgentsOrPlayersNotOnTeamClick(l, t); }},
      {"daily lineups cleared", [](const fs::path& l, platform::Talk& t) { ClearAllDailyLineups(l, t); }},
      {"saved lineups", [](const fs::path& l, platform::Talk& t) { CreateSavedLineups(l, t); }, true},
      {"projection step", [](const fs::path& l, platform::Talk&) { StepProjectionSeason(l); }},
      {"projection years", [](const fs::path& l, platform::Talk& t) { CorrectProjectionYears(l, t); }, true},
      {"projection finishing", [](const fs::path& l, platform::Talk&) { FinishProjectionWithGenericSplitsAndStuff(l); }},
      {"162 games", [](const fs::path& l, platform::Talk& t) { ExtrapolateTo162Games(l, t); }, true},
      {"schedule flipped", [](const fs::path& l, platform::Talk& t) { FlipNegroSchedule(l, t); }},
  };
  const Files open = FilesUnder(open_);
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A player on no club of the league, for the tools that look for one.
    store::PlayerRecord stray = store::ReadPlayer(other_, 1);
    stray.Team = 150;
    store::WritePlayer(other_, store::CountLeaguePlayers(other_) + 1, stray);
    // The caller loads the league it hands, as the tools form does.
    store::OpenLeague(other_);
    store::LoadLeagueTeams(other_);
    const Files before = FilesUnder(other_);
    talk_.Answers.assign(8, c.yes);
    RunTool(talk_, [&] { c.run(other_, talk_); });
    EXPECT_FALSE(ChangedFiles(before, FilesUnder(other_)).empty()) << "the handed league took no change";
    EXPECT_EQ(ChangedFiles(open, FilesUnder(open_)), std::vector<std::string>{}) << "the open league was written";
    EXPECT_EQ(store::Folders().LeagueFolder, open_);
  }
}

}  // namespace
}  // namespace zephra::tools::data
