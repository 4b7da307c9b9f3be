/*
 * Checks how the roster grid is filled and how a single row is refreshed. Each test sets the tab,
 * the display option and the records in the shared store, calls FillRosterGrid, and reads the
 * grid, the slot map and the recent dates from the screen state. Filling is more than reading: it
 * also writes to the store, setting a missing date, rewriting a batting side and clearing game
 * flags, and several tests check just that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster_views/roster_grid.h"

namespace zephra::teams {
namespace {

class RosterGridTest : public RosterScreenTest {
 protected:
  static const std::vector<int>& ListedSlots() { return RosterScreen().ListSlotMap; }
};

TEST_F(RosterGridTest, RecentDatesStartOnTheRosterDateOnlyWhenTheTeamPlayedThatDay) {
  // 2023 is not a leap year, so the day before March 1 is February 28.
  store::Teams(kTeam).Season = 2023;
  store::LeagueTables& league = store::League();
  league.SelectedMonth = 3;
  league.SelectedDay = 1;
  league.GameScores.clear();
  FillRosterGrid();
  using store::MonthDay;
  EXPECT_EQ(RosterScreen().RecentDates, (std::array<MonthDay, 4>{{{2, 28}, {2, 27}, {2, 26}, {2, 25}}}));
  // One game of the team on the roster date is enough to make that date the first of the four;
  // without it the list starts a day earlier.
  store::GameScoreRecord played;
  played.Game.VisitorTeam = kTeam;
  played.Game.HomeTeam = 41;
  played.Game.Month = 3;
  played.Game.Day = 1;
  league.GameScores.push_back(played);
  FillRosterGrid();
  EXPECT_EQ(RosterScreen().RecentDates, (std::array<MonthDay, 4>{{{3, 1}, {2, 28}, {2, 27}, {2, 26}}}));
}

TEST_F(RosterGridTest, AnUnsetRosterDateBecomesAprilFirst) {
  store::League().SelectedMonth = 0;
  store::League().SelectedDay = 0;
  FillRosterGrid();
  // The default date is written back to the league and not just used for this fill. The recent
  // dates then start on March 31, the day before.
  EXPECT_EQ(store::League().SelectedMonth, 4);
  EXPECT_EQ(store::League().SelectedDay, 1);
  EXPECT_EQ(RosterScreen().RecentDates[0], (store::MonthDay{3, 31}));
}

TEST_F(RosterGridTest, InfoRowsListTheTeamWithSlotNameAndInfoColumns) {
  RosterScreen().CurrentTab = 8;
  store::Setup().RosterDisplayOption = 1;
  FillRosterGrid();
  const RosterGridTable& grid = RosterScreen().Grid;
  ASSERT_EQ(grid.Headings.size(), 19u);
  ASSERT_FALSE(grid.Rows.empty());
  const int slot = ListedSlots()[0];
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // The first cell holds the slot number as text; it ties a row to its player even after the rows
  // have been sorted.
  EXPECT_EQ(grid.Rows[0][0], std::to_string(slot));
  EXPECT_EQ(grid.Rows[0][2], p.LastName.Str() + ", " + p.FirstName.Str());
  EXPECT_EQ(grid.Rows[0][5], p.Bats.Str());
  EXPECT_EQ(grid.Widths[1], 600);
  EXPECT_EQ(grid.Widths[2], 1200);
  for (int listed : ListedSlots()) EXPECT_TRUE(store::IsTeamPlayer(1, listed));
}

TEST_F(RosterGridTest, InactivePlayersShowOnlyWithDisplayAllAndSwitchHittersAreWrittenS) {
  RosterScreen().CurrentTab = 8;
  const std::vector<int> slots = TeamSlots(2);
  // The two changes go to different players, so the switch hitter is still listed while the
  // inactive one is hidden.
  store::Sides().SidePlayers(1, slots[0]).Inactive = 1;
  store::Sides().SidePlayers(1, slots[1]).Bats = "B";
  store::Setup().RosterDisplayOption = 0;
  FillRosterGrid();
  EXPECT_EQ(std::count(ListedSlots().begin(), ListedSlots().end(), slots[0]), 0);
  // The fill changes the stored record itself from B to S, not only the text in the cell.
  EXPECT_EQ(store::Sides().SidePlayers(1, slots[1]).Bats.Str(), "S");
  store::Setup().RosterDisplayOption = 1;
  FillRosterGrid();
  EXPECT_EQ(std::count(ListedSlots().begin(), ListedSlots().end(), slots[0]), 1);
}

TEST_F(RosterGridTest, OneChangedPlayerRefillsHisRowAloneInItsPlace) {
  store::Setup().RosterDisplayOption = 1;
  store::Setup().RosterZChoice = 1;
  RosterScreen().CurrentTab = 0;
  FillRosterGrid();
  auto before = RosterScreen().Grid.Rows;
  ASSERT_GE(before.size(), 3u);
  // Only the rows are swapped and ListSlotMap keeps its old order, so the refresh must find the
  // row by the slot in its first cell.
  std::swap(RosterScreen().Grid.Rows[0], RosterScreen().Grid.Rows[2]);  // as a sort leaves them
  std::swap(before[0], before[2]);
  const int slot = std::stoi(before[0][0]);
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // The sum is an int, so it is cast back to the byte-sized field.
  p.Batting(1, 1).HR = static_cast<std::uint8_t>(p.Batting(1, 1).HR + 7);
  // The return value is the index of the refreshed row, here 0, where the swap has put the player.
  EXPECT_EQ(RefreshRosterRow(slot), 0);
  const auto& after = RosterScreen().Grid.Rows;
  EXPECT_EQ(after[0][9], std::to_string(std::stoi(before[0][9]) + 7));
  for (std::size_t r = 1; r < after.size(); ++r) EXPECT_EQ(after[r], before[r]) << r;
  // A whole fill may put the row elsewhere, so it is searched for by content and not by index.
  FillRosterGrid();
  EXPECT_NE(std::find(RosterScreen().Grid.Rows.begin(), RosterScreen().Grid.Rows.end(), after[0]),
            RosterScreen().Grid.Rows.end());  // the same row a whole fill makes
  p.Inactive = 1;
  store::Setup().RosterDisplayOption = 0;
  EXPECT_EQ(RefreshRosterRow(slot), -1);  // no longer listed: the grid is filled whole
  // Slot 0 is no player, and it gets the same -1 as a player who is not listed.
  EXPECT_EQ(RefreshRosterRow(0), -1);
}

TEST_F(RosterGridTest, TabsWithoutTheGridListNobody) {
  // Both the rows and the slot map must be empty, or slots of the tab shown before would remain
  // selectable.
  for (int tab : {11, 16, 18}) {
    RosterScreen().CurrentTab = tab;
    FillRosterGrid();
    EXPECT_TRUE(RosterScreen().Grid.Rows.empty()) << tab;
    EXPECT_TRUE(ListedSlots().empty()) << tab;
  }
}

TEST_F(RosterGridTest, AnExhibitionGameClearsInactiveFlagsAndAGameClearsUnusedPitchCounts) {
  const int slot = TeamSlots(1)[0];
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameType = store::GameKind::Exhibition;
  // Inactive players may take part in an exhibition, so the fill resets the flag in the record.
  store::Sides().SidePlayers(1, slot).Inactive = 1;
  // With no game in this pitching line, the 40 pitches belong to nobody's appearance and the fill
  // sets them to 0.
  store::Sides().SidePlayers(1, slot).Pitching[3].G = 0;
  g.PitchesThrown(1, slot) = 40;
  RosterScreen().CurrentTab = 8;
  FillRosterGrid();
  EXPECT_EQ(store::Sides().SidePlayers(1, slot).Inactive, 0);
  EXPECT_EQ(g.PitchesThrown(1, slot), 0);
}

}  // namespace
}  // namespace zephra::teams
