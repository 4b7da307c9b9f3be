/*
 * Builds the manager tab's view from the manager, lineup, schedule and player records and checks
 * the texts in its grids. Lineups 1 to 5 are for left-handed pitchers and 6 to 10 for right-handed
 * ones, while the view's lists count from 0 for each hand. The next game is found in the schedule
 * first; its date then selects the daily lineup and the heading. Building is not read-only, since
 * it also writes corrected flags back to the manager record.
 */
#include "teams/manager_settings/manager_tab.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/team_lineup_record.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::teams {
namespace {

RosterWords Words() {
  return {narration::kPositionAbbreviations, narration::kMonthNames, narration::kMonthAbbreviations};
}

class ManagerTabTest : public test::ManagerRosterTest {
 protected:
  static constexpr int kOpponent = 9;

  void SetUp() override {
    ManagerRosterTest::SetUp();
    store::Teams(kOpponent).Abbreviation = "BRK";
  }
  store::ManagerRecord& Manager() { return store::Managers(kTeam); }
  // The count is raised before use, so games are numbered from 1, and the number returned is the
  // one that the game state and NextScheduledGame use.
  int AddGame(int month, int day, char status = 'U', int gameOfDay = 1, bool home = true) {
    store::LeagueTables& league = store::League();
    store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
    g.VisitorTeam = static_cast<std::uint8_t>(home ? kOpponent : kTeam);
    g.HomeTeam = static_cast<std::uint8_t>(home ? kTeam : kOpponent);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = std::string(1, status);
    g.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    return league.ScheduleCount;
  }
  // An entry is a pair of slot and position mark. Both records are passed because the accessors
  // need the two of them to reach a date's entry.
  void Daily(int month, int day, int entry, int slot, int position, int game = 1) {
    store::DailyLineupSlot(Manager(), store::TeamLineups(kTeam), month, day, entry, game) =
        static_cast<std::uint8_t>(slot);
    store::DailyLineupMark(Manager(), store::TeamLineups(kTeam), month, day, entry, game) =
        static_cast<std::uint8_t>(position);
  }
  ManagerTabView Build() { return BuildManagerTab(kSide, Words()); }
};

TEST_F(ManagerTabTest, FlagsAboveOneAreStoredBackAsOne) {
  Manager().SubForPaceOverRealUsage = 3;
  Manager().AdvanceNextLineup = 2;
  Manager().NeverAlterPresetLineups = 1;
  const ManagerTabView view = Build();
  EXPECT_TRUE(view.SubForPaceOverRealUsage);
  EXPECT_TRUE(view.AdvanceNextLineup);
  EXPECT_TRUE(view.NeverAlterPresetLineups);
  EXPECT_FALSE(view.SubForTiredPlayers);
  EXPECT_EQ(Manager().SubForPaceOverRealUsage, 1);
  EXPECT_EQ(Manager().AdvanceNextLineup, 1);
  EXPECT_EQ(view.NextLineupMessage, " Lineups Are Subject To Change Based On Player Usage. ");
  // The league rule takes precedence: NeverAlterPresetLineups is still set, but the message now
  // speaks of daily lineups.
  store::League().LeagueRules.UseDailyLineups = 1;
  EXPECT_EQ(Build().NextLineupMessage, " This League Uses Daily Lineups. ");
}

TEST_F(ManagerTabTest, NextLineupOutOfRangeTakesTheFirstOfItsHand) {
  Manager().NextLineupVsLeft = 3;
  // 0 is no lineup for right-handers, so the list falls back to its first entry, lineup 6. The
  // left-hand 3 is valid and becomes index 2.
  Manager().NextLineupVsRight = 0;
  store::TeamLineups(kTeam).LineupNames[6] = "Platoon R";
  store::TeamLineups(kTeam).LineupNames[3] = "Vs Lefty";
  store::PlayerRecord& catcher = Player(4);
  catcher.LastName = "Soto";
  catcher.SavedLineupSpot[6] = 2;
  // Position 10 is shown as DH. Grid rows follow the lineup spot, so spot 2 lands in row 2.
  catcher.SavedLineupPosition[6] = 10;
  store::PlayerRecord& pitcher = Player(11);
  pitcher.LastName = "Ames";
  pitcher.SavedLineupSpot[6] = 9;
  pitcher.SavedLineupPosition[6] = 1;
  const ManagerTabView view = Build();
  EXPECT_EQ(view.VsRightIndex, 0);
  EXPECT_EQ(view.VsLeftIndex, 2);
  EXPECT_EQ(view.VsRightNames[0], "Platoon R");
  EXPECT_EQ(view.VsLeftNames[2], "Vs Lefty");
  EXPECT_EQ(view.NextVsRight(0, 1), "Next Lineup Vs RHP");
  EXPECT_EQ(view.NextVsRight(2, 1), "Soto DH");
  EXPECT_EQ(view.NextVsRight(9, 1), "Ames P");
  // Row 10 is kept for the pitcher: Ames appears there as well as in spot 9, without the position
  // because column 0 already says P.
  EXPECT_EQ(view.NextVsRight(10, 1), "Ames");
  EXPECT_EQ(view.NextVsRight(10, 0), " P");
  // Soto is placed only in lineup 6, so lineup 3 has no one in its second spot.
  EXPECT_EQ(view.NextVsLeft(2, 1), "");
}

TEST_F(ManagerTabTest, ListsShowTheSideTeamsNamesAfterASwitch) {
  store::TeamLineups(kTeam).LineupNames[1] = "First Team";
  EXPECT_EQ(Build().VsLeftNames[0], "First Team");
  constexpr int kOther = 12;
  // The side now points to another team. The names must follow the side's present team and not
  // stay from the build before.
  store::Sides().SideTeam[kSide] = kOther;
  store::TeamLineups(kOther).LineupNames[1] = "Second Team";
  EXPECT_EQ(BuildManagerTab(kSide, Words()).VsLeftNames[0], "Second Team");
}

TEST_F(ManagerTabTest, NextGameIsTheEarliestUnplayedOneNotInProgress) {
  AddGame(4, 2, 'P');
  const int inProgress = AddGame(4, 3);
  // The second game of the day is added first, so a search that took the first match in schedule
  // order would fail. The expected game also has the team as visitor.
  AddGame(4, 6, 'U', 2);
  const int next = AddGame(4, 6, 'U', 1, false);
  AddGame(10, 1);
  game::GameState& facts = game::Game();
  facts.GameInProgress = true;
  facts.CurrentScheduleGame = inProgress;
  EXPECT_EQ(NextScheduledGame(kTeam), next);
  // The schedule number stays set, but it is left out of the search only while a game is in
  // progress; now the April 3 game is the earliest again.
  facts.GameInProgress = false;
  EXPECT_EQ(NextScheduledGame(kTeam), inProgress);
}

TEST_F(ManagerTabTest, DailyLineupOfTheNextGame) {
  AddGame(4, 5);
  store::PlayerRecord& p = Player(3, "L");
  p.LastName = "Idris";
  Daily(4, 5, 1, 3, 8);
  // A mark of 0 has no position name, so the text ends after the name with a space.
  Daily(4, 5, 2, 3, 0);
  const ManagerTabView view = Build();
  EXPECT_EQ(view.DateLabel, "Next Game: April 5");
  EXPECT_EQ(view.DailyLineup(0, 1), "Lineup vs BRK");
  EXPECT_EQ(view.DailyLineup(1, 1), "L Idris CF");
  EXPECT_EQ(view.DailyLineup(2, 1), "L Idris ");
  EXPECT_EQ(view.DailyLineup(3, 1), "");
  EXPECT_EQ(view.DailyLineup(1, 0), " 1");
  EXPECT_EQ(view.DailyLineup(10, 0), " P");
}

TEST_F(ManagerTabTest, WithoutAnUnplayedGameNoHeadingOrDate) {
  AddGame(4, 5, 'P');
  const ManagerTabView view = Build();
  EXPECT_EQ(view.DailyLineup(0, 1), "");
  EXPECT_EQ(view.DateLabel, "");
  EXPECT_EQ(view.UpcomingStarters(1, 0), "");
  // The column headings are fixed text and remain when there is no game to list.
  EXPECT_EQ(view.UpcomingStarters(0, 2), "Starter");
}

TEST_F(ManagerTabTest, TwelveUnplayedGamesListTheNextTenStarters) {
  AddGame(4, 1, 'P');
  store::PlayerRecord& ace = Pitcher(2, 30, 30, 0, 600, 70);
  ace.LastName = "Moreau";
  ace.Pitching[2].W = 12;
  ace.Pitching[2].L = 7;
  for (int day = 2; day <= 13; ++day) {
    // Days 2 to 13 give twelve games for ten rows, so row 10 is April 11 and the last two games
    // are left out.
    AddGame(4, day);
    // Entry 10 holds the planned starter; an earlier pitcher entry loses to a later one.
    if (day % 2 == 0) {
      Daily(4, day, 3, 5, 1);
      Daily(4, day, 10, 2, 1);
    }
  }
  const ManagerTabView view = Build();
  EXPECT_EQ(view.UpcomingStarters(1, 0), "Apr 2");
  EXPECT_EQ(view.UpcomingStarters(1, 1), "BRK");
  EXPECT_EQ(view.UpcomingStarters(1, 2), "Moreau  12-7");
  // April 3 is an odd day without a daily lineup; the game is listed but its starter stays blank.
  EXPECT_EQ(view.UpcomingStarters(2, 2), "");
  EXPECT_EQ(view.UpcomingStarters(10, 0), "Apr 11");
}

}  // namespace
}  // namespace zephra::teams
