/*
 * Fills roster views from the fixture's league and checks the text that comes out, both in whole
 * grids and in single cells. Grid tests pick a view by setting CurrentTab on the shared roster
 * screen, call FillRosterGrid and read its Grid. Row tests go through BattersRow, which points the
 * shared cursor at a player before filling one row. Cell tests pass a bare PlayerRecord or plain
 * numbers straight to the formatting functions.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "teams/roster/info_row.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster/roster_tabs.h"
#include "teams/roster_views/batting_views.h"
#include "teams/roster_views/pitching_views.h"
#include "teams/roster_views/roster_grid.h"
#include "teams/roster_views/view_columns.h"

namespace zephra::teams {
namespace {

class ViewColumnsTest : public RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    store::Setup().RosterDisplayOption = 1;
    store::League().LeagueRules.HideRealStats = 0;
  }

  // The Batters row of a player with no fielding games.
  static std::vector<std::string> BattersRow(int slot) {
    // Tab, slot and stat set stay behind in shared state after the call, so a test that fills a
    // grid afterwards has to set CurrentTab again.
    RosterScreen().CurrentTab = kBattersTab;
    store::Cursor().PlayerSlot = slot;
    store::Cursor().StatSet = 1;
    std::vector<std::string> row(27);
    FillRosterViewRow(kBattersTab, row);
    return row;
  }
};

TEST_F(ViewColumnsTest, EveryGridViewHasAHeadingPerColumnAndRowsOfItsWidth) {
  for (int tab = 0; tab <= 15; ++tab) {
    if (tab == kManagerTab) continue;
    RosterScreen().CurrentTab = tab;
    FillRosterGrid();
    const RosterGridTable& grid = RosterScreen().Grid;
    // The heading count is tied to ViewShape, and widths, alignments and row cells are then tied
    // to the headings. A column added in just one of these places stops the loop and prints the
    // tab.
    ASSERT_EQ(grid.Headings.size(), static_cast<std::size_t>(ViewShape(tab).Columns)) << tab;
    ASSERT_EQ(grid.Widths.size(), grid.Headings.size()) << tab;
    ASSERT_EQ(grid.LeftAligned.size(), grid.Headings.size()) << tab;
    for (const auto& row : grid.Rows) ASSERT_EQ(row.size(), grid.Headings.size()) << tab;
  }
  RosterScreen().CurrentTab = 0;
  FillRosterGrid();
  EXPECT_EQ(RosterScreen().Grid.Headings[2], "Batters");
  EXPECT_EQ(RosterScreen().Grid.Headings[19], " C");
  EXPECT_TRUE(RosterScreen().Grid.LeftAligned[3]);
  RosterScreen().CurrentTab = 8;
  FillRosterGrid();
  EXPECT_EQ(RosterScreen().Grid.Headings[14], "Cons(Max)");
  EXPECT_EQ(RosterScreen().Grid.Widths[16], 0);
}

TEST_F(ViewColumnsTest, PitchCountHeadingsAreTheFourDatesBackFromAPlayedRosterDate) {
  store::LeagueTables& league = store::League();
  league.SelectedMonth = 6;
  league.SelectedDay = 2;
  league.GameScores.clear();
  // The game involves the roster's own team on the selected date, so the count back begins with
  // 6/2 itself. It then crosses the month end, from 6/1 to 5/31.
  store::GameScoreRecord played;
  played.Game.VisitorTeam = kTeam;
  played.Game.HomeTeam = 41;
  played.Game.Month = 6;
  played.Game.Day = 2;
  league.GameScores.push_back(played);
  RosterScreen().CurrentTab = kPitchersTab;
  FillRosterGrid();
  const auto& headings = RosterScreen().Grid.Headings;
  EXPECT_EQ(headings[19], "6/2");
  EXPECT_EQ(headings[20], "6/1");
  EXPECT_EQ(headings[21], "5/31");
  EXPECT_EQ(headings[22], "5/30");
}

TEST_F(ViewColumnsTest, BattersPositionRuleNamesPinchHittersRunnersAndPitchers) {
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // With fielding and pitching emptied, the cell falls back on steals and season: 12 steals give
  // PH in 1965 but PR in 1990. Games pitched then win over both.
  for (int position = 1; position <= 9; ++position) p.Fielding(position, 1) = {};
  p.Pitching[1] = {};
  p.SeasonBatting = {};
  p.BattingExtra[1].SB = 12;
  p.Season = 1965;
  EXPECT_EQ(BattersRow(slot)[3], "PH");
  p.Season = 1990;
  EXPECT_EQ(BattersRow(slot)[3], "PR");
  p.Pitching[1].G = 5;
  EXPECT_EQ(BattersRow(slot)[3], "P");
}

TEST_F(ViewColumnsTest, APlayerPlayingHurtFieldsAtThreeQuartersOfHisRating) {
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  p.Range[6] = 7;
  game::Game().Players.PlayingHurt(1, slot) = 1;
  // 7 x 0.75 is 5.25, which is shown as 5.
  EXPECT_EQ(BattersRow(slot)[23], "5");
  game::Game().Players.PlayingHurt(1, slot) = 0;
  EXPECT_EQ(BattersRow(slot)[23], "7");
  EXPECT_EQ(FieldingRatingText(12, false, false), "10");
  EXPECT_EQ(FieldingRatingText(0, false, true), "");
  EXPECT_EQ(FieldingRatingText(4, false, true), " X");
}

TEST_F(ViewColumnsTest, ManagePitchersCellsOfRotationPullsAndRoles) {
  // One record is carried through the whole test, so later expectations depend on fields set
  // earlier.
  store::PlayerRecord p;
  // 46 outs are 15 full innings and one more out.
  EXPECT_EQ(InfoInningsText(46), "15.1");
  p.BullpenSpot = 14;
  // The rotation number is 15 minus the spot: 14 gives #1 and 12 gives #3.
  EXPECT_EQ(StartRoleText(p), "  #1");
  p.BullpenSpot = 12;
  EXPECT_EQ(StartRoleText(p), "  #3");
  p.BullpenSpot = 5;
  EXPECT_EQ(StartRoleText(p), "Spot");
  p.DontPitchAsStarter = 1;
  EXPECT_EQ(StartRoleText(p), "");
  p.PinchHitForWhen[1] = 6;
  p.PinchHitForWhen[2] = 7;
  p.PinchHitForWhen[3] = 8;
  p.PinchHitForWhen[4] = 0;
  EXPECT_EQ(PullPinchHitText(p), " -8th");
  p.PinchHitForWhen[4] = 6;
  EXPECT_EQ(PullPinchHitText(p), " 6th-8th");
  p.CloserRank[1] = 5;
  // Ranks count down from 5, so the label is 6 minus the rank: 5 gives L1 and 4 gives R2.
  p.CloserRank[2] = 4;
  EXPECT_EQ(CloserText(p), "L1 R2");
  EXPECT_EQ(SetupText(p), "");
  p.DontPitchUntil = 4;
  p.DontPitchPast = 7;
  EXPECT_EQ(ReliefInningsText(p), "3rd-7th");
  p.DontPitchUntil = 0;
  EXPECT_EQ(ReliefInningsText(p), "1st-7th");
  p.PullRelieverChoice = 2;
  p.PullStarterChoice = 4;
  // DontPitchAsStarter is still 1 from above, which hides the starter half until it is cleared.
  EXPECT_EQ(PullEarnedRunsText(p), "RP-2");
  p.DontPitchAsStarter = 0;
  EXPECT_EQ(PullEarnedRunsText(p), "SP-4 RP-2");
}

TEST_F(ViewColumnsTest, ManageBattersDepthChartCells) {
  // Filled places read as 8 minus the value, so 5 and 6 become 3/2. A lone 0 stays 0, but two
  // zeros leave the cell blank.
  EXPECT_EQ(DepthChartText(7, 0), "1/0");
  EXPECT_EQ(DepthChartText(0, 0), "");
  EXPECT_EQ(DepthChartText(5, 6), "3/2");
}

}  // namespace
}  // namespace zephra::teams
