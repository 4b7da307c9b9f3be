/*
 * Starts a scheduled game from the opening screen's grid and checks the game state, the loaded
 * sides and the messages shown. The fixture opens the demo league, finds an unplayed game and puts
 * a counter in place of the function that shows the game window. A successful start shows the
 * window once; a refused one must leave no side loaded and no game in progress.
 */
#include <gtest/gtest.h>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "narration/startup_tables.h"
#include "shell/opening/games_grid_click.h"
#include "shell/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

// Kept outside the fixture because the window service is a plain function pointer: the lambda put
// there cannot capture, so it can only reach a variable like this one.
int windowsShown = 0;

class GamesGridClickTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    windowsShown = 0;
    saved_ = gamescreen::ScreenServiceTable().ShowGameWindow;
    gamescreen::ScreenServiceTable().ShowGameWindow = [] { ++windowsShown; };
    store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      // Takes the first entry that is unplayed and has a visiting team; an entry with visitor 0
      // has no team to load.
      if (store::HasStatus(league.Schedule[n], 'U') && league.Schedule[n].VisitorTeam != 0) {
        game_ = n;
        break;
      }
    }
    ASSERT_NE(game_, 0);
  }
  void TearDown() override {
    // The service table outlives the test, so the real function must go back or later tests would
    // call the counter.
    gamescreen::ScreenServiceTable().ShowGameWindow = saved_;
    ResetShellState();
    DataTreeTest::TearDown();
  }

  void (*saved_)() = nullptr;
  int game_ = 0;
};

TEST_F(GamesGridClickTest, PlayNowStartsTheGameOfItsDateManagedByHandOnBothSides) {
  store::ScheduleRecord& entry = store::League().Schedule[game_];
  // Both sides carry "C" in the schedule, and the start must still make both managers human.
  entry.ManagerType[1].Set("C");
  entry.ManagerType[2].Set("C");
  entry.DayNightLetter.Set("d");
  ASSERT_TRUE(StartUpcomingGame(game_));
  EXPECT_EQ(windowsShown, 1);
  const game::GameState& g = game::Game();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  EXPECT_EQ(g.Records.DayNight, 'D');
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_EQ(g.GameType, game::GameKind::League);
  EXPECT_EQ(g.CurrentMonth, entry.Month);
  EXPECT_EQ(g.CurrentDay, entry.Day);
  EXPECT_EQ(store::Sides().SideTeam[1], entry.VisitorTeam);
  EXPECT_EQ(store::Sides().SideTeam[2], entry.HomeTeam);
}

TEST_F(GamesGridClickTest, ASideOfNinePlayersIsRefusedAndTheScreenStaysUsable) {
  const int visitors = store::League().Schedule[game_].VisitorTeam;
  store::TeamRecord& team = store::Teams(visitors);
  int kept = 0;
  for (int slot = 1; slot <= 100; ++slot) {
    // Only filled slots raise the count, so the first nine players stay wherever they sit in the
    // roster and the tenth onward are removed.
    if (team.Roster[slot] > 0 && ++kept > 9) team.Roster[slot] = 0;
  }
  store::WriteTeamRecord(visitors);
  EXPECT_FALSE(StartUpcomingGame(game_));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, team.City.Str() + " Does Not Have Enough Players!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Roster!");
  EXPECT_EQ(windowsShown, 0);
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_FALSE(game::Run().AutoPlayActive);
  EXPECT_EQ(store::Sides().SideTeam[1], 0);
  EXPECT_EQ(store::Sides().SideTeam[2], 0);
}

TEST_F(GamesGridClickTest, APlayedGameOfAnOlderNameShowsNothing) {
  // A name without a box to show returns false quietly: no dialog may appear, for an empty name
  // either.
  EXPECT_FALSE(ShowPlayedGameBox("OLD0405"));
  EXPECT_FALSE(ShowPlayedGameBox(""));
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::shell
