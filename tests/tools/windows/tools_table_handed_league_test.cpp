#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/setup/folders_state.h"
#include "tools/data/kit/handed_league_fixture.h"
#include "tools/data/kit/tool_run.h"
#include "tools/windows/tools_form_controls.h"

// Every tool of the tools window, run from its own button's entry on a
// league that is not the open one: whatever the tool gets to do before its
// inputs run out, the open league keeps every byte.
namespace zephra::tools {
namespace {

class ToolsTableHandedLeagueTest : public test::HandedLeagueTest {};

TEST_F(ToolsTableHandedLeagueTest, EveryToolOfTheWindowLeavesTheOpenLeagueAsItWas) {
  // A player on no club of the league, for the tools that look for one.
  store::PlayerRecord stray = store::ReadPlayer(other_, 1);
  stray.Team = 150;
  store::WritePlayer(other_, store::CountLeaguePlayers(other_) + 1, stray);
  int run = 0;
  for (const ToolButton& button : ToolButtons()) {
    if (button.Run == nullptr) continue;
    SCOPED_TRACE(std::string(button.Name));
    LoadHanded();
    const test::LeagueFiles open = test::FilesUnder(open_);
    // Yes to every question, so each tool goes as far as its inputs let it.
    talk_.Answers.assign(16, true);
    data::RunTool(talk_, [&] { button.Run(other_, talk_); });
    EXPECT_EQ(test::ChangedFiles(open, test::FilesUnder(open_)), std::vector<std::string>{})
        << "the open league was written";
    EXPECT_EQ(store::Folders().LeagueFolder, open_) << "the tool left another league open";
    ++run;
  }
  EXPECT_GT(run, 0);
}

}  // namespace
}  // namespace zephra::tools
