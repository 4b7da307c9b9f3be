#include <gtest/gtest.h>

#include "engine/step/computer_decisions.h"
#include "game/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/pinch_hit_test.h"

namespace zephra::engine {
namespace {

// The third baseman (slot 5, batting fourth) stands on first at 0-0 in the
// 6th of a scoreless game; his manager pinch-runs in any inning and the
// bench has a fast utility man (slot 20, base running 10).
class PinchRunnerTest : public test::PinchHitTest {
 protected:
  static constexpr int kRunner = 5;
  static constexpr int kSpot = 4;

  void SetUp() override {
    PinchHitTest::SetUp();
    store::Managers(kTeam).Tendencies[9] = 8;
    store::Sides().SidePlayers(kSide, 20).BaseRun = 10;
    game::Game().Counts.RunnerOnBase[1] = kRunner;
  }
};

TEST_F(PinchRunnerTest, ARunnerOfBaseRunningEightOrMoreIsNeverReplaced) {
  const std::pair<int, bool> cases[] = {{7, true}, {8, false}, {10, false}};
  for (const auto& [baseRunning, considered] : cases) {
    SCOPED_TRACE(baseRunning);
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = kRunner;
    c.BattingOrder(kSide, kSpot) = kRunner;
    c.Fielders(kSide, 5) = kRunner;
    manager::PinchRun() = manager::PinchRunTables{};
    store::Sides().SidePlayers(kSide, kRunner).BaseRun = static_cast<std::uint8_t>(baseRunning);
    test::FixedDraws draws(1, 0.5F);
    ConsiderPinchRunner();
    EXPECT_EQ(manager::PinchRun().PinchRunTarget, considered ? kRunner : 0);
    // Made or not, the runner on first is the player of his spot.
    EXPECT_EQ(c.BattingOrder(kSide, kSpot), c.RunnerOnBase[1]);
    if (!considered) {
      EXPECT_EQ(c.RunnerOnBase[1], kRunner);
    }
  }
}

TEST_F(PinchRunnerTest, NoPinchRunnerAfterTheFirstPitchOfThePlateAppearance) {
  game::Game().Counts.Balls = 1;
  store::Sides().SidePlayers(kSide, kRunner).BaseRun = 2;
  test::FixedDraws draws(1, 0.5F);
  ConsiderPinchRunner();
  EXPECT_EQ(manager::PinchRun().PinchRunTarget, 0);
  EXPECT_EQ(game::Game().Counts.RunnerOnBase[1], kRunner);
}

}  // namespace
}  // namespace zephra::engine
