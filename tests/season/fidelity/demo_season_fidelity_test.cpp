#include <gtest/gtest.h>

#include <set>

#include "season/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "store/records/game_score_record.h"
#include "store/records/record_file.h"
#include "store/state.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/season_fidelity.h"

namespace zephra::season {
namespace {

// The generator's seed of the season.
class DemoSeasonFidelityTest : public test::DataTreeTest, public ::testing::WithParamInterface<std::uint32_t> {};

// The whole shipped demo season autoplayed headless between computer
// managers, every file a posted game can write turned on, replays its real
// season: the league's rates, the regulars' playing time and hitting, and
// the pitchers' innings.
TEST_P(DemoSeasonFidelityTest, TheReplayedDemoSeasonFollowsTheRealOne) {
  test::ResetProgramState();
  test::OpenShippedDemoLeague(drive_);
  store::LoadSchedule();
  store::SeedRandom(GetParam());
  const store::LeagueTables& league = store::League();
  const int games = test::MarkComputerGames(league.ScheduleCount);
  ASSERT_GT(games, 1000);
  StartRun();

  // Every game was played and posted once.
  int played = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (g.VisitorTeam == 0) continue;
    EXPECT_TRUE(store::HasStatus(g, 'P')) << "game " << n;
    ++played;
  }
  EXPECT_EQ(played, games);
  const store::RecordFile scoresFile(store::Folders().LeagueFolder / store::kGameScoresFile,
                                     store::kGameScoreRecordLength);
  // The last record may stop short of its full length.
  const auto length = static_cast<std::uint64_t>(store::kGameScoreRecordLength);
  std::vector<store::GameScoreRecord> scores;
  scoresFile.ReadAll(static_cast<int>((scoresFile.ByteLength() + length - 1) / length), scores);
  EXPECT_EQ(static_cast<int>(scores.size()), games);
  std::set<int> posted;
  for (const store::GameScoreRecord& score : scores) {
    EXPECT_TRUE(posted.insert(score.ScheduleGameNumber).second) << "game " << score.ScheduleGameNumber << " twice";
  }

  const test::SeasonFidelity f = test::MeasureSeasonFidelity(games);
  test::PrintSeasonFidelity(f);
  const store::BattingCounts& real = f.Real.Batting;
  const store::BattingCounts& replay = f.Replay.Batting;
  struct Rate {
    const char* name;
    double real, replay, within;
  };
  const Rate rates[] = {
      {"AVG", store::AverageOf(real), store::AverageOf(replay), 0.03},
      {"OBP", store::OnBaseOf(real), store::OnBaseOf(replay), 0.03},
      {"SLG", store::SluggingOf(real), store::SluggingOf(replay), 0.03},
      {"HR/PA", real.HR / f.Real.PA(), replay.HR / f.Replay.PA(), 0.03},
      {"BB/PA", real.BB / f.Real.PA(), replay.BB / f.Replay.PA(), 0.03},
      {"SO/PA", real.K / f.Real.PA(), replay.K / f.Replay.PA(), 0.03},
      {"runs/team game", f.Real.R / f.TeamGames, f.Replay.R / f.TeamGames, 0.05},
  };
  for (const Rate& r : rates) EXPECT_NEAR(r.replay / r.real, 1.0, r.within) << r.name;
  EXPECT_GE(f.OpsCorrelation, 0.7);
  EXPECT_GE(f.BattersNearReal, 0.85);
  EXPECT_GE(f.PitchersNearReal, 0.85);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoSeasonFidelityTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace zephra::season
