/*
 * Checks the schedule builder step by step on small inputs whose results can be worked out by
 * hand. The placing steps share one SchedulerState: PrepareSlots lays out its slots from the
 * preferences, AddSeries and DivisionRoundRobin put series into it, and BuildSchedule turns the
 * series into dated games in the league's schedule. The last test skips PrepareSlots and fills
 * slots and series itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "season/schedule_builder/scheduler.h"
#include "store/league/league_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

class SchedulerTest : public test::StoreTest {
 protected:
  std::unique_ptr<SchedulerState> state_ = std::make_unique<SchedulerState>();
};

TEST_F(SchedulerTest, PreferenceChecksGiveTheSeasonLengthAndWarnings) {
  struct Case {
    std::array<int, 5> total;
    int length;
    std::string warning;
  };
  // The index into `total` is the series length, and home games count double for the road. Row one
  // gives 27 * 3 * 2 = 162, row two (5 * 2 + 30 * 3) * 2 = 200, which already draws the warning;
  // row three sets 5 four-game series against 2 + 2 shorter ones.
  const std::vector<Case> cases = {
      {{0, 0, 0, 27, 0}, 162, ""},
      {{0, 0, 5, 30, 0}, 200, "A maximum 200 games may be scheduled."},
      {{0, 0, 2, 2, 5}, 60, "Four game series may not exceed the total of two and three game series."},
  };
  for (const Case& c : cases) {
    SchedulerPreferences prefs;
    prefs.TotalHome = c.total;
    EXPECT_EQ(SeasonLength(prefs), c.length);
    EXPECT_EQ(PreferenceWarning(prefs, *state_), c.warning);
  }
  SchedulerPreferences prefs;
  // 8 division and 3 interleague series make 11, one more than the 10 in total.
  prefs.TotalHome[3] = 10;
  prefs.DivisionHome[3] = 8;
  prefs.InterleagueHome[3] = 3;
  EXPECT_EQ(PreferenceWarning(prefs, *state_),
            "The total of division and interleague series may not exceed the total number of series.");
}

TEST_F(SchedulerTest, SlotTableHoldsTheAllStarSlotAndFourGameSlotsMidweek) {
  SchedulerPreferences prefs;
  prefs.TotalHome[3] = 27;
  prefs.AllStarBreak = true;
  PrepareSlots(*state_, prefs);
  // 27 home and 27 road series take 54 slots; the break adds one of length 0.
  EXPECT_EQ(state_->SlotCount, 55);
  EXPECT_EQ(state_->AllStarSlot, 29);
  EXPECT_EQ(state_->SlotLength[29], 0);
  EXPECT_EQ(state_->SlotLength[55], 3);

  SchedulerPreferences four;
  four.TotalHome[4] = 3;
  four.TotalHome[3] = 24;
  PrepareSlots(*state_, four);
  // 3 home series of four games need 6 such slots with the road ones: 1, 3, 5, 7, 9 and 11.
  for (int s = 1; s <= state_->SlotCount; ++s) {
    EXPECT_EQ(state_->SlotLength[s], s % 2 == 1 && s <= 11 ? 4 : 3) << s;
  }
}

// A division of `n` teams (1..n) in list order, with room for every series.
void OneDivision(SchedulerState& state, int n) {
  SchedulerPreferences prefs;
  prefs.TotalHome[3] = 20;
  PrepareSlots(state, prefs);
  state.DivisionTeamCount[1] = n;
  for (int p = 1; p <= n; ++p) {
    state.DivisionList[p][1] = p;
    state.Division[p] = 1;
  }
}

// Each pairing is stored just before its return series, so a step of 2 from series 1 reads the
// pairings alone.
std::vector<std::pair<int, int>> FirstHosts(const SchedulerState& state, int pairs) {
  std::vector<std::pair<int, int>> hosts;
  for (int x = 1; x <= 2 * pairs; x += 2) hosts.emplace_back(state.SeriesHome[x], state.SeriesVisitor[x]);
  return hosts;
}

TEST_F(SchedulerTest, RoundRobinPairsFollowTheRotation) {
  OneDivision(*state_, 4);
  DivisionRoundRobin(*state_, 1, 3, 1);
  const std::vector<std::pair<int, int>> four = {{1, 4}, {2, 3}, {2, 4}, {3, 1}, {3, 4}, {1, 2}};
  EXPECT_EQ(FirstHosts(*state_, 6), four);
  // Each pair plays both ways: the second series has the sides exchanged.
  EXPECT_EQ(state_->SeriesHome[2], 4);
  EXPECT_EQ(state_->SeriesVisitor[2], 1);

  // Preparing again has to drop the earlier 12 series, because FirstHosts starts from series 1
  // once more.
  OneDivision(*state_, 3);
  DivisionRoundRobin(*state_, 1, 3, 1);
  const std::vector<std::pair<int, int>> three = {{2, 3}, {3, 1}, {1, 2}};
  EXPECT_EQ(FirstHosts(*state_, 3), three);
}

TEST_F(SchedulerTest, AddSeriesTakesTheFullestLowestFreeSlotAndRespectsTargets) {
  SchedulerPreferences prefs;
  prefs.TotalHome[3] = 2;
  PrepareSlots(*state_, prefs);
  AddSeries(*state_, 3, 1, 2);
  EXPECT_EQ(state_->SeriesSlot[1], 1);
  AddSeries(*state_, 3, 3, 4);  // joins the fuller slot 1
  EXPECT_EQ(state_->SeriesSlot[2], 1);
  // Teams 1 and 3 both play in slot 1 already, so this series goes to slot 2.
  AddSeries(*state_, 3, 1, 3);
  EXPECT_EQ(state_->SeriesSlot[3], 2);
  AddSeries(*state_, 3, 1, 4);  // team 1 has both its home series
  EXPECT_EQ(state_->SeriesCount(), 3);
  AddSeries(*state_, 2, 5, 6);  // no slot of that length
  EXPECT_EQ(state_->SeriesCount(), 3);
  EXPECT_EQ(state_->HomeSeries[3][1], 2);
  // The last argument is the team counted, the middle one its opponent: team 1 hosted team 3 once.
  EXPECT_EQ(state_->HomeVsTeam(3, 3, 1), 1);
  EXPECT_EQ(state_->RoadVsTeam(3, 1, 3), 1);
}

TEST_F(SchedulerTest, CalendarRunsThroughFebruaryAndTheYearEnd) {
  struct Case {
    int startMonth, startDay, k, month, day;
  };
  // `k` counts the start date as day 1, so from 27 February day 3 is 1 March.
  const Case cases[] = {
      {2, 27, 2, 2, 28},
      {2, 27, 3, 3, 1},
      {12, 31, 2, 1, 1},
      {4, 30, 2, 5, 1},
      // A leap year's calendar offers 29 February; the season runs on to March.
      {2, 29, 2, 3, 1},
      {2, 29, 3, 3, 2},
  };
  for (const Case& c : cases) {
    const auto days = SeasonCalendar(c.startMonth, c.startDay);
    EXPECT_EQ(std::make_pair(days[1].Month, days[1].Day), std::make_pair(c.startMonth, c.startDay));
    EXPECT_EQ(std::make_pair(days[c.k].Month, days[c.k].Day), std::make_pair(c.month, c.day))
        << c.startMonth << "/" << c.startDay << " day " << c.k;
  }
}

TEST_F(SchedulerTest, AppendedFourGameSlotsEndWithASundayDoubleheader) {
  state_->SlotCount = 56;
  state_->SlotLength[55] = 4;
  state_->SlotLength[56] = 4;
  for (auto [home, visitor, slot] : {std::tuple{2, 1, 55}, std::tuple{1, 2, 56}}) {
    state_->SeriesHome.push_back(home);
    state_->SeriesVisitor.push_back(visitor);
    state_->SeriesSlot.push_back(slot);
    state_->SeriesLength.push_back(4);
  }
  ASSERT_TRUE(BuildSchedule(*state_, 1, 1));
  const auto calendar = SeasonCalendar(1, 1);
  // At two slots a week, slots 1 to 54 cover 27 * 7 = 189 days. Slot 55 plays on days 190 to 193;
  // slot 56 has only 194 to 196 for four games, so day 196 appears twice.
  const std::vector<int> days = {190, 191, 192, 193, 194, 195, 196, 196};
  const store::LeagueTables& league = store::League();
  ASSERT_EQ(league.ScheduleCount, 8);
  for (int g = 1; g <= 8; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    EXPECT_EQ(game.Month, calendar[days[g - 1]].Month) << g;
    EXPECT_EQ(game.Day, calendar[days[g - 1]].Day) << g;
    EXPECT_EQ(game.GameOfDay, 1);
    EXPECT_EQ(game.Park, 9999);
    EXPECT_TRUE(store::HasStatus(game, 'U'));
    EXPECT_EQ(store::DayNight(game), 'N');
  }
}

}  // namespace
}  // namespace zephra::season
