/*
 * Checks what the roster screen works out around the grid: the date label, the team list, lineup
 * names and lists, the displayed date and which commands are enabled. The tests write into the
 * shared league, manager and game state, call one function and compare its text or the state it
 * leaves. Since the functions read that state directly, everything they depend on has to be set
 * before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/daily/roster_team_switch.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster/roster_session.h"
#include "store/team_load/saved_lineup_slots.h"

namespace zephra::teams {
namespace {

class RosterSessionTest : public RosterScreenTest {
 protected:
  // The schedule holds only the given games of May 3.
  static void ScheduleOnMay3(std::initializer_list<std::pair<int, int>> gamesOfDay) {
    // The schedule counts from 1, so the counter is raised before it is used as an index. Setting
    // ScheduleCount to 0 is enough to drop the old games, as entries beyond the count are not
    // read.
    store::LeagueTables& league = store::League();
    league.ScheduleCount = 0;
    for (const auto& [home, gameOfDay] : gamesOfDay) {
      store::ScheduleRecord& s = league.Schedule[++league.ScheduleCount];
      // Cleared first, so that no field of the game formerly stored in this entry remains.
      s = store::ScheduleRecord{};
      // The team is always the visitor, which makes each of these a road game.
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
  // Without a game the label has only the date, in white on black. With one it takes the home
  // club's background color.
  EXPECT_EQ(label.Text, " May 3 ");
  EXPECT_EQ(label.Back, 0);
  EXPECT_EQ(label.Fore, 0x00FFFFFF);
  ScheduleOnMay3({{41, 1}});
  EXPECT_EQ(RosterDateLabel(DateLabelMoment::Activation).Text, " May 3 @ " + home + " ");
  ScheduleOnMay3({{41, 1}, {41, 2}});
  label = RosterDateLabel(DateLabelMoment::TeamSwitch);
  EXPECT_EQ(label.Text, " May 3 @ " + home + " (2) ");  // the last entry of the day wins
  EXPECT_EQ(label.Back, store::Teams(41).HomeBackColor);
  // During a game played from the schedule the label follows the game's own entry, here the first,
  // and no longer the last one of the day.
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
  // Moved to June because May reads the same written out and abbreviated, so it could not tell the
  // two rules apart.
  for (int n = 1; n <= league.ScheduleCount; ++n) league.Schedule[n].Month = 6;
  league.SelectedMonth = 6;
  game::Game().GameInProgress = true;
  game::Game().ScheduleEntryMode = 1;
  struct Case {
    DateLabelMoment Moment;
    std::string Text;
  };
  // Only the team switch shortens the month, and it also takes the last entry, game 2, despite the
  // running game. Only the calendar change writes vs for a road game.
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
  // A leading blank makes the name count as blank even though text follows. Lineups 6 to 10 are
  // those against right-handers and count from 1 again, so number 7 becomes 2 vs Right.
  lineups.LineupNames[7].Set(" Old");
  lineups.LineupNames[3] = "Kept";
  RenameBlankLineupNames(kTeam);
  EXPECT_EQ(lineups.LineupNames[2].Str(), "2 vs Left");
  EXPECT_EQ(lineups.LineupNames[7].Str(), "2 vs Right");
  EXPECT_EQ(lineups.LineupNames[3].Str(), "Kept");
}

TEST_F(RosterSessionTest, TheTeamListSortsByCityAndListsOnlyLeagueTeams) {
  // Team 90 gets a city that would sort to the front if it were listed. Team 41 stays among the
  // sorted teams but drops out of the list on the screen.
  store::Teams(90).City = "Aaa";
  store::Teams(41).InLeague = 0;
  const std::vector<std::string> entries = FillRosterTeamList();
  const RosterScreenState& screen = RosterScreen();
  // The shown entries and TeamListTeams run in parallel: an entry's index is used to find its
  // team, so their lengths must agree.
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
  // Spot, slot and position all get the same number, an ordinary lineup in which nobody has been
  // substituted.
  for (int spot = 1; spot <= 9; ++spot) {
    g.Counts.BattingOrder(1, spot) = spot;
    g.Counts.BattingOrderPosition(1, spot) = spot;
  }
  // Position 11 is a pinch hitter and 12 a pinch runner. One of them alone does not call for a
  // double switch, and neither do both once the game is no longer under way.
  g.Counts.BattingOrderPosition(1, 4) = 11;
  EXPECT_FALSE(NeedsDoubleSwitch(1));
  g.Counts.BattingOrderPosition(1, 7) = 12;
  EXPECT_TRUE(NeedsDoubleSwitch(1));
  g.GameUnderWay = false;
  EXPECT_FALSE(NeedsDoubleSwitch(1));
}

TEST_F(RosterSessionTest, TheRosterDateIsTheTeamsOwnCutToItsMonth) {
  store::ManagerRecord& manager = store::Managers(kTeam);
  // The first pair is the stored month and day, the second what is shown. A day past the end of
  // its month is cut, so 6/31 becomes 6/30 and 2/30 becomes 2/28. Month 0 or 13 gives April 1, and
  // a valid date stays.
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

// The load lists mark the next lineup against each hand, a stored choice out
// of its range counting as 1 or 6, and show how many spots each fills.
TEST_F(RosterSessionTest, TheSavedLineupListsMarkTheNextLineupsAndCountTheirSpots) {
  store::TeamLineupRecord& lineups = store::TeamLineups(kTeam);
  for (int i = 1; i <= 10; ++i) lineups.LineupNames[i].Set("L" + std::to_string(i));
  const std::vector<int> slots = TeamSlots(3);
  // Every slot is cleared, so that only the three players below count towards a lineup.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(1, slot).SavedLineupSpot = {};
  store::Sides().SidePlayers(1, slots[0]).SavedLineupSpot[4] = 1;
  store::Sides().SidePlayers(1, slots[1]).SavedLineupSpot[4] = 2;
  store::Sides().SidePlayers(1, slots[2]).SavedLineupSpot[4] = 2;  // a spot held twice counts once
  // Has to follow the changes above, because the numbers in the list come from this count. Lineup
  // 4 holds spots 1, 2 and 2, which makes two different spots.
  store::CountSavedLineupSlots();
  struct Case {
    int vsLeft, vsRight, line;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 1, "*L1 (0)"}, {0, 0, 6, "*L6 (0)"}, {0, 0, 4, " L4 (2)"},
      {4, 9, 4, "*L4 (2)"}, {4, 9, 1, " L1 (0)"}, {4, 9, 9, "*L9 (0)"}, {4, 3, 6, "*L6 (0)"},
  };
  for (const Case& c : cases) {
    store::Managers(kTeam).NextLineupVsLeft = static_cast<std::uint8_t>(c.vsLeft);
    store::Managers(kTeam).NextLineupVsRight = static_cast<std::uint8_t>(c.vsRight);
    const std::vector<std::string> entries = SavedLineupEntries(kTeam, 1);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[static_cast<std::size_t>(c.line - 1)], c.text) << c.vsLeft << "/" << c.vsRight << " " << c.line;
  }
}

// The internet remote may save its card into a saved lineup until the game
// is under way, as any manager may.
TEST_F(RosterSessionTest, TheSaveLineupListIsOpenUntilTheGameIsUnderWay) {
  game::GameState& g = game::Game();
  struct Case {
    bool remote, inProgress, underWay, enabled;
  };
  // Only the game being under way closes the list. A remote in a game that has not yet begun still
  // finds it open.
  const Case cases[] = {{false, false, false, true}, {true, true, false, true}, {true, true, true, false},
                        {false, true, true, false}};
  for (const Case& c : cases) {
    g.IsInternetClient = c.remote;
    g.LocalInternetSide = c.remote ? 1 : 0;
    g.GameInProgress = c.inProgress;
    g.GameUnderWay = c.underWay;
    // Starts as the opposite of the expected value, so the check also fails when the command is
    // absent from the list.
    bool enabled = !c.enabled;
    for (const auto& [name, on] : RosterCommandStates()) {
      if (name == "SAVELINEUPList") enabled = on;
    }
    EXPECT_EQ(enabled, c.enabled) << c.remote << c.inProgress << c.underWay;
  }
  // Put back because the game state is shared and outlives this test's body.
  g.IsInternetClient = false;
  g.LocalInternetSide = 0;
}

}  // namespace
}  // namespace zephra::teams
