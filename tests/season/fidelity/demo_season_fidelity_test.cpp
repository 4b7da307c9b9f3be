#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <string>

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

double Singles(const store::BattingCounts& c) { return c.H - c.Doubles - c.Triples - c.HR; }

constexpr std::uint32_t kSeeds[] = {1, 2, 3};

class DemoSeasonFidelityTest : public test::DataTreeTest {
 protected:
  // Autoplays the whole season from `seed` and checks every game was played
  // and posted once; returns the replay set against the real season.
  test::SeasonFidelity PlaySeason(std::uint32_t seed) {
    test::ResetProgramState();
    test::OpenShippedDemoLeague(drive_ / std::to_string(seed));
    store::LoadSchedule();
    store::SeedRandom(seed);
    const store::LeagueTables& league = store::League();
    const int games = test::MarkComputerGames(league.ScheduleCount);
    EXPECT_GT(games, 1000);
    StartRun();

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
    return test::MeasureSeasonFidelity(games);
  }
};

// The whole shipped demo season autoplayed headless between computer
// managers, every file a posted game can write turned on, from seeds 1, 2
// and 3, replays its real season: the league's rates and its hits by kind,
// the regulars' playing time and hitting, and the pitchers' innings, each
// taken as the mean of the three replays (one replay's home runs alone
// stray by 2 % either way).
TEST_F(DemoSeasonFidelityTest, TheReplayedDemoSeasonFollowsTheRealOne) {
  struct Rate {
    const char* name;
    double within;
    double (*of)(const test::LeagueLine&, double teamGames);
    double meanRatio = 0;
  };
  Rate rates[] = {
      {"AVG", 0.03, [](const test::LeagueLine& l, double) { return store::AverageOf(l.Batting); }},
      {"OBP", 0.03, [](const test::LeagueLine& l, double) { return store::OnBaseOf(l.Batting); }},
      {"SLG", 0.03, [](const test::LeagueLine& l, double) { return store::SluggingOf(l.Batting); }},
      {"HR/PA", 0.03, [](const test::LeagueLine& l, double) { return l.Batting.HR / l.PA(); }},
      {"BB/PA", 0.03, [](const test::LeagueLine& l, double) { return l.Batting.BB / l.PA(); }},
      {"SO/PA", 0.03, [](const test::LeagueLine& l, double) { return l.Batting.K / l.PA(); }},
      {"runs/team game", 0.05, [](const test::LeagueLine& l, double teamGames) { return l.R / teamGames; }},
      {"1B/PA", 0.04, [](const test::LeagueLine& l, double) { return Singles(l.Batting) / l.PA(); }},
      {"2B/PA", 0.06, [](const test::LeagueLine& l, double) { return l.Batting.Doubles / l.PA(); }},
      {"3B/PA", 0.2, [](const test::LeagueLine& l, double) { return l.Batting.Triples / l.PA(); }},
  };
  double ops = 0, batters = 0, pitchers = 0;
  const double n = std::size(kSeeds);
  for (const std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const test::SeasonFidelity f = PlaySeason(seed);
    std::printf("seed %u\n", seed);
    test::PrintSeasonFidelity(f);
    for (Rate& r : rates) r.meanRatio += r.of(f.Replay, f.TeamGames) / r.of(f.Real, f.TeamGames) / n;
    ops += f.OpsCorrelation / n;
    batters += f.BattersNearReal / n;
    pitchers += f.PitchersNearReal / n;
  }
  for (const Rate& r : rates) EXPECT_NEAR(r.meanRatio, 1.0, r.within) << r.name;
  EXPECT_GE(ops, 0.7);
  EXPECT_GE(batters, 0.85);
  EXPECT_GE(pitchers, 0.85);
}

}  // namespace
}  // namespace zephra::season
