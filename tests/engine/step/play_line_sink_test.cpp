#include "game/play_line_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/parts/lines/play_lines.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

// Keeps every batch of lines it is handed.
class KeptLines : public game::PlayLineSink {
 public:
  void TakePlayLines(std::span<const game::PlayLine> lines) override {
    std::vector<std::string> batch;
    for (const game::PlayLine& line : lines) batch.emplace_back(line.View());
    batches.push_back(batch);
  }
  std::vector<std::vector<std::string>> batches;
};

class PlayLineSinkTest : public test::DataTreeTest {
 protected:
  void TearDown() override {
    game::AttachPlayLineSink(nullptr);
    DataTreeTest::TearDown();
  }
};

std::vector<std::string> LinesNow() {
  std::vector<std::string> lines;
  for (int n = 1; n <= game::Game().Play.PlayLineCount; ++n) lines.emplace_back(game::Game().Play.PlayLines[n].View());
  return lines;
}

TEST_F(PlayLineSinkTest, TheSinkGetsEveryStepsLinesBeforeTheNextStepAndAtTheEnd) {
  store::SeedRandom(11);
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  store::League().LeagueRules.GameFilmsComputer = 0;
  EXPECT_TRUE(game::QuietStep());
  KeptLines kept;
  game::AttachPlayLineSink(&kept);
  EXPECT_FALSE(game::QuietStep()) << "a listener makes every step worth telling";

  std::vector<std::vector<std::string>> told;  // the lines seen after each call
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) {
    PlayNextPitch();
    const std::vector<std::string> lines = LinesNow();
    if (!lines.empty()) told.push_back(lines);
  }
  ASSERT_TRUE(g.GameOver);
  ASSERT_GT(told.size(), 50u);
  // A call may play more than one step (the play box runs the computer's
  // turns): the lines seen between calls come to the sink in order, among
  // those of the steps in between, and the last step's lines at the end.
  std::size_t at = 0;
  for (std::size_t n = 0; n < told.size(); ++n) {
    while (at < kept.batches.size() && kept.batches[at] != told[n]) ++at;
    ASSERT_LT(at, kept.batches.size()) << "the lines seen after call " << n << " never reached the sink";
    ++at;
  }
  EXPECT_EQ(kept.batches.back(), told.back());
  EXPECT_LT(kept.batches.size(), told.size() + told.size() / 10);
}

// Every step starts its lines afresh: no line of the step before, however
// far down the table, is still read in the next one.
TEST_F(PlayLineSinkTest, NoLineOfTheStepBeforeSurvivesIntoTheNext) {
  store::SeedRandom(11);
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  store::League().LeagueRules.GameFilmsComputer = 0;
  for (int steps = 0; steps < 40 && !g.GameOver; ++steps) {
    for (int line = 1; line <= game::kPlayLineCapacity; ++line) g.Play.PlayLines[line] = "a stale line";
    g.Play.PlayLineCount = steps % 2 == 0 ? game::kPlayLineCapacity : 1;
    PlayNextPitch();
    for (int line = 1; line <= game::kPlayLineCapacity; ++line) {
      ASSERT_NE(game::PlayLineText(line), "a stale line") << "line " << line << " after step " << steps;
    }
  }
}

}  // namespace
}  // namespace zephra::engine
