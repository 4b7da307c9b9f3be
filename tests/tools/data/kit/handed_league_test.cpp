/*
 * Runs a table of league tools one after another on a league folder passed as an argument while a
 * different league is open, with file snapshots of both folders around each run. A case passes
 * only if the handed folder changed, the open folder still has the contents it started with, and
 * the global folder setting still names the open league. The table's lambdas bring tools of
 * differing signatures to one shape, so a further tool is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "store/league/league_players.h"
#include "store/setup/folders_state.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/kit/handed_league_fixture.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/projection/daily_lineup_tools.h"
#include "tools/data/projection/projection_finishing.h"
#include "tools/data/projection/projection_years.h"
#include "tools/data/projection/season_scaling.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using test::ChangedFiles;
using test::FilesUnder;
using Files = test::LeagueFiles;
using HandedLeagueTest = test::HandedLeagueTest;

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
      {"projection step", [](const fs::path& l, platform::Talk& t) { StepProjectionSeason(l, t); }},
      {"projection years", [](const fs::path& l, platform::Talk& t) { CorrectProjectionYears(l, t); }, true},
      {"projection finishing", [](const fs::path& l, platform::Talk&) { FinishProjectionWithGenericSplitsAndStuff(l); }},
      {"162 games", [](const fs::path& l, platform::Talk& t) { ExtrapolateTo162Games(l, t); }, true},
      {"schedule flipped", [](const fs::path& l, platform::Talk& t) { FlipNegroSchedule(l, t); }},
  };
  // Taken once before the loop, so a file that one tool changes in the open league keeps failing
  // the cases after it as well.
  const Files open = FilesUnder(open_);
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A player on no club of the league, for the tools that look for one.
    store::PlayerRecord stray = store::ReadPlayer(other_, 1);
    stray.Team = 150;
    // The number after the last player is used, so no existing player of the handed league is
    // overwritten.
    store::WritePlayer(other_, store::CountLeaguePlayers(other_) + 1, stray);
    LoadHanded();
    // The snapshot follows the write of the stray player; taken earlier, that write would count as
    // the tool's change.
    const Files before = FilesUnder(other_);
    // Replaces whatever answers the previous case left over with eight equal ones.
    talk_.Answers.assign(8, c.yes);
    RunTool(talk_, [&] { c.run(other_, talk_); });
    EXPECT_FALSE(ChangedFiles(before, FilesUnder(other_)).empty()) << "the handed league took no change";
    EXPECT_EQ(ChangedFiles(open, FilesUnder(open_)), std::vector<std::string>{}) << "the open league was written";
    EXPECT_EQ(store::Folders().LeagueFolder, open_);
  }
}

}  // namespace
}  // namespace zephra::tools::data
