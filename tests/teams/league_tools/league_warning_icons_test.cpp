/*
 * Walks a table of costly league actions and checks that each one asks or warns with the critical
 * icon. The actions run against recording dialogs with prepared answers that end in a refusal, so
 * the warnings appear without the actions being agreed to. The expected text is searched for among
 * the dialogs recorded during that action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "teams/league_folders.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/availability_tools.h"
#include "teams/league_tools/reset_pass.h"
#include "teams/league_tools/team_tools.h"
#include "teams/league_tools/year_edits.h"
#include "teams/model_league.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;
using platform::DialogIcon;
using test::LeagueToolsTest;

// The questions and messages that can cost a league its season, its records
// or its folder carry the stop sign, not the plain question mark.
TEST_F(LeagueToolsTest, TheLeagueToolsWarningsShowTheErrorIcon) {
  const fs::path seasons = SeasonsFolder();
  const fs::path spare = seasons / "Spare League";
  fs::create_directories(spare);
  // Gives the folder some content, so that overwriting or deleting it would lose something.
  std::ofstream(spare / "Teamdata") << "x";
  const std::string spareText = CanonicalFolder(spare).string();
  const std::string leagueText = leagueFolder_.string();
  struct Case {
    std::string Text;
    std::deque<bool> Answers;
    std::function<void()> Act;
  };
  // An empty answer list amounts to a no at the first question; {true, false} agrees to the first
  // and declines the second, which is the one looked for. Appending "" to a path adds a trailing
  // separator, which the overwrite message is expected to show.
  const Case cases[] = {
      {"Reset League?", {}, [] { BeginReset({}, {}); }},
      {"Reset All-Time Records? Are you sure?", {true, false}, [] { BeginReset({.AllTimeRecords = true}, {}); }},
      {(seasons / "Spare League").string() + " already exists!", {}, [] { MakeBlankLeagueFolder("Spare League"); }},
      {"Delete?\r" + spareText, {}, [&] { DeleteLeagueFolder(spare); }},
      {"Please Confirm!\rDelete?\r" + spareText, {true, false}, [&] { DeleteLeagueFolder(spare); }},
      {(spare / "").string() + " already exists, overwrite?", {},
       [&] { PrepareModelFolders(leagueText, leagueText + "/..", spare.string()); }},
      {"Execute Team Tools?", {}, [] { ExecuteTeamTools({.DeleteAll = true}); }},
      {"Execute Player Availability Tools?", {}, [] { ExecuteAvailabilityTools({.ActivateAll = true}); }},
      {"Change all TEAM years to 1950?", {}, [] { EditTeamsAndPlayers("1950", {.TeamYear = true}); }},
  };
  for (const Case& c : cases) {
    // Both lists are set anew for each case, so neither a dialog nor an unused answer carries
    // over.
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = c.Answers;
    c.Act();
    const auto shown = std::find_if(dialogs_.shown.begin(), dialogs_.shown.end(),
                                    [&](const test::RecordingDialogs::Shown& s) { return s.text == c.Text; });
    // A fatal check, because the next line dereferences the iterator.
    ASSERT_NE(shown, dialogs_.shown.end()) << c.Text;
    EXPECT_EQ(shown->icon, DialogIcon::Critical) << c.Text;
  }
  // Both delete cases ended in a no, so the folder must still be there.
  EXPECT_TRUE(fs::is_directory(spare));
}

}  // namespace
}  // namespace zephra::teams
