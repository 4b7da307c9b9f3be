/*
 * Builds a default season for a thirty-team league and follows it through the whole chain: placing
 * the series, analysing them, writing dated games, exporting and importing them as CSV, and
 * loading the schedule again from the league's files. The scheduler state feeds the analysis and
 * BuildSchedule; from there on the games live in the league tables, which the later steps replace
 * and the test compares.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "season/schedule_builder/schedule_analysis.h"
#include "season/schedule_builder/schedule_csv.h"
#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/scheduler.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league_tree.h"

namespace zephra::season {
namespace {

class ThirtyTeamScheduleTest : public test::DataTreeTest {
 protected:
  // The order matters: the data root and the league tree must exist before the league is opened,
  // and the teams are gathered from what has been loaded.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    test::BuildThirtyTeamLeagueTree(DataRoot() / "Seasons");
    store::OpenLeague();
    store::LoadLeagueTeams();
    teams_ = GatherSchedulingTeams();
  }

  // Copies the games out of the shared league tables, so that the result outlives an import that
  // overwrites them.
  std::vector<std::tuple<int, int, int, int, char>> Games() const {
    std::vector<std::tuple<int, int, int, int, char>> games;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      games.emplace_back(g.Month, g.Day, g.VisitorTeam, g.HomeTeam, store::DayNight(g));
    }
    return games;
  }

  SchedulingTeams teams_;
  std::unique_ptr<SchedulerState> state_ = std::make_unique<SchedulerState>();
};

TEST_F(ThirtyTeamScheduleTest, DefaultSeasonPlacesEverySeriesAndSurvivesExportAndImport) {
  // Seeded before the scheduler first runs, so that any random choice repeats from run to run.
  store::SeedRandom(93);
  SchedulerPreferences prefs;
  ActivateScheduler(*state_, teams_, prefs, true);
  EXPECT_TRUE(state_->InterleagueAvailable);
  EXPECT_EQ(PreferenceWarning(prefs, *state_), "");
  EXPECT_EQ(SeasonLength(prefs), 162);
  BuildSeason(*state_, teams_, prefs);

  const ScheduleAnalysis analysis = AnalyzeSeason(*state_, SeasonLength(prefs));
  // Each game belongs to two teams: 30 * 162 / 2 = 2430.
  EXPECT_EQ(analysis.CountText(), " 2430 of 2430 Scheduled ");
  EXPECT_FALSE(analysis.Short());
  for (int t : store::kTeamNumbers) {
    if (!teams_[t].InLeague) continue;
    EXPECT_EQ(state_->HomeSeries[3][t], prefs.TotalHome[3]) << t;
    EXPECT_EQ(state_->RoadSeries[3][t], prefs.TotalHome[3]) << t;
    EXPECT_EQ(analysis.Teams[t].Total, 162) << t;
  }

  ASSERT_TRUE(BuildSchedule(*state_, 4, 1));
  EXPECT_EQ(store::League().ScheduleCount, 2430);
  const auto built = Games();
  const std::string text = CsvText(ScheduleExportRows(teams_));
  ASSERT_TRUE(ImportCsvSchedule(text, teams_).Imported);
  EXPECT_EQ(Games(), built);

  UnloadSortedSchedule();
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  ASSERT_EQ(league.ScheduleCount, 2430);
  // Neighbours may share a date but never step back. Month * 100 + day orders dates correctly as
  // the season starts in April and stays within one year: 430 comes before 501.
  for (int n = 2; n <= league.ScheduleCount; ++n) {
    const auto& a = league.Schedule[n - 1];
    const auto& b = league.Schedule[n];
    ASSERT_LE(a.Month * 100 + a.Day, b.Month * 100 + b.Day) << n;
  }
}

}  // namespace
}  // namespace zephra::season
