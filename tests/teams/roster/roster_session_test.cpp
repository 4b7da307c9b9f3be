#include <gtest/gtest.h>

#include <algorithm>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/daily/roster_team_switch.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster/roster_session.h"

namespace zephra::teams {
namespace {

class RosterSessionTest : public RosterScreenTest {
 protected:
  // The schedule holds only the given games of May 3.
  static void ScheduleOnMay3(std::initializer_list<std::pair<int, int>> gamesOfDay) {
    store::LeagueTables& league = store::League();
    league.ScheduleCount = 0;
    for (const auto& [home, gameOfDay] : gamesOfDay) {
      store::ScheduleRecord& s = league.Schedule[++league.ScheduleCount];
      s = store::ScheduleRecord{};
      s.VisitorTeam = kTeam;
      s.HomeTeam = static_cast<std::uint8_t>(home);
      s.Month = 5;
      s.Day = 3;
      s.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    }
    league.SelectedMonth = 5;
    league.SelectedDay = 3;
  }
};

TEST_F(RosterSessionTest, TheDateLabelNamesTheOpponentAndTheGameOfADoubleheader) {
  const std::string home = store::Teams(41).City.Str();
  ScheduleOnMay3({});
  RosterDateText label = RosterDateLabel(DateLabelMoment::Activation);
  EXPECT_EQ(label.Text, " May 3 ");
  EXPECT_EQ(label.Back, 0);
  EXPECT_EQ(label.Fore, 0x00FFFFFF);
  ScheduleOnMay3({{41, 1}});
  EXPECT_EQ(RosterDateLabel(DateLabelMoment::Activation).Text, " May 3 @ " + home + " ");
  ScheduleOnMay3({{41, 1}, {41, 2}});
  label = RosterDateLabel(DateLabelMoment::TeamSwitch);
  EXPECT_EQ(label.Text, " May 3 @ " + home + " (2) ");  // the last entry of the day wins
  EXPECT_EQ(label.Back, store::Teams(41).HomeBackColor);
  game::Game().GameInProgress = true;
  game::Game().ScheduleEntryMode = 1;
  game::Game().CurrentMonth = 5;
  EXPECT_EQ(RosterDateLabel(DateLabelMoment::Activation).Text, " May 3 @ " + home + " (1) ");
}

// Each moment that writes the label has its own rule: the month written
// out or abbreviated, " @ " for a road game or " vs " always, and during a
// game only the game's entry of a doubleheader day.
TEST_F(RosterSessionTest, EachMomentWritesTheDateLabelByItsOwnRule) {
  const std::string home = store::Teams(41).City.Str();
  ScheduleOnMay3({{41, 1}, {41, 2}});
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) league.Schedule[n].Month = 6;
  league.SelectedMonth = 6;
  game::Game().GameInProgress = true;
  game::Game().ScheduleEntryMode = 1;
  struct Case {
    DateLabelMoment Moment;
    std::string Text;
  };
  const Case cases[] = {
      {DateLabelMoment::Activation, " June 3 @ " + home + " (1) "},
      {DateLabelMoment::TeamSwitch, " Jun 3 @ " + home + " (2) "},
      {DateLabelMoment::CalendarChange, " June 3 vs " + home + " (1) "},
      {DateLabelMoment::OpponentView, " June 3 @ " + home + " (1) "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RosterDateLabel(c.Moment).Text, c.Text) << static_cast<int>(c.Moment);
  }
}

TEST_F(RosterSessionTest, BlankLineupNamesAreNamedByTheirNumberAndHand) {
  store::TeamLineupRecord& lineups = store::TeamLineups(kTeam);
  lineups.LineupNames[2] = "";
  lineups.LineupNames[7].Set(" Old");
  lineups.LineupNames[3] = "Kept";
  RenameBlankLineupNames(kTeam);
  EXPECT_EQ(lineups.LineupNames[2].Str(), "2 vs Left");
  EXPECT_EQ(lineups.LineupNames[7].Str(), "2 vs Right");
  EXPECT_EQ(lineups.LineupNames[3].Str(), "Kept");
}

TEST_F(RosterSessionTest, TheTeamListSortsByCityAndListsOnlyLeagueTeams) {
  store::Teams(90).City = "Aaa";
  store::Teams(41).InLeague = 0;
  const std::vector<std::string> entries = FillRosterTeamList();
  const RosterScreenState& screen = RosterScreen();
  ASSERT_EQ(entries.size(), screen.TeamListTeams.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
  EXPECT_EQ(std::count(screen.SortedTeams.begin(), screen.SortedTeams.end(), 90), 0);
  EXPECT_EQ(std::count(screen.SortedTeams.begin(), screen.SortedTeams.end(), 41), 1);
  EXPECT_EQ(std::count(screen.TeamListTeams.begin(), screen.TeamListTeams.end(), 41), 0);
}

TEST_F(RosterSessionTest, DuringAGameTheTeamCannotBeSwitched) {
  FillRosterTeamList();
  game::Game().GameInProgress = true;
  SwitchRosterTeam(1);
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeam);
  game::Game().GameInProgress = false;
  SwitchRosterTeam(static_cast<int>(RosterScreen().TeamListTeams.size()));  // past the list
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeam);
}

TEST_F(RosterSessionTest, APinchHitterAndAPinchRunnerInTheLineupAskForADoubleSwitch) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameUnderWay = true;
  for (int spot = 1; spot <= 9; ++spot) {
    g.Counts.BattingOrder(1, spot) = spot;
    g.Counts.BattingOrderPosition(1, spot) = spot;
  }
  g.Counts.BattingOrderPosition(1, 4) = 11;
  EXPECT_FALSE(NeedsDoubleSwitch(1));
  g.Counts.BattingOrderPosition(1, 7) = 12;
  EXPECT_TRUE(NeedsDoubleSwitch(1));
  g.GameUnderWay = false;
  EXPECT_FALSE(NeedsDoubleSwitch(1));
}

TEST_F(RosterSessionTest, TheRosterDateIsTheTeamsOwnCutToItsMonth) {
  store::ManagerRecord& manager = store::Managers(kTeam);
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{6, 31}, {6, 30}}, {{2, 30}, {2, 28}}, {{0, 0}, {4, 1}}, {{13, 5}, {4, 1}}, {{7, 4}, {7, 4}}};
  for (const auto& [stored, shown] : cases) {
    manager.CurrentMonth = static_cast<std::uint8_t>(stored.first);
    manager.CurrentDay = static_cast<std::uint8_t>(stored.second);
    PickDisplayDate();
    EXPECT_EQ(store::League().SelectedMonth, shown.first) << stored.first << "/" << stored.second;
    EXPECT_EQ(store::League().SelectedDay, shown.second) << stored.first << "/" << stored.second;
  }
}

}  // namespace
}  // namespace zephra::teams
