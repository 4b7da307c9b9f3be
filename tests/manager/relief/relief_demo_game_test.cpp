#include <gtest/gtest.h>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

class ReliefDemoGameTest : public test::DataTreeTest {};

// Seeded computer games of demo teams played without the screen: the
// starters go most of a game and the bullpens finish it.
TEST_F(ReliefDemoGameTest, StartersGiveWayToRelievers) {
  int starts = 0;
  int starterOuts = 0;
  int relievers = 0;
  for (int game = 1; game <= 12; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game);
    // The demo league's teams 1..4 meet teams 41..44.
    test::SetUpDemoGame(drive_, (game - 1) % 4 + 1, 41 + (game - 1 + (game - 1) / 4) % 4, game::ManagerType::Computer);
    store::SeedRandom(static_cast<std::uint64_t>(game));
    game::GameState& g = game::Game();
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
    ASSERT_TRUE(g.GameOver);
    for (int side = 1; side <= 2; ++side) {
      const int starter = g.PitchersUsed(side, 1);
      ++starts;
      starterOuts += store::Sides().SidePlayers(side, starter).Pitching[3].Outs;
      relievers += g.PitchersUsedCount[side] - 1;
      for (int i = 2; i <= g.PitchersUsedCount[side]; ++i) {
        const int reliever = g.PitchersUsed(side, i);
        EXPECT_EQ(store::Sides().SidePlayers(side, reliever).Pitching[3].G, 1);
        EXPECT_EQ(store::Sides().SidePlayers(side, reliever).Team, store::Sides().SideTeam[side]);
      }
    }
  }
  EXPECT_GT(relievers, 0);
  EXPECT_GT(starterOuts / 3.0 / starts, 4.0);
}

}  // namespace
}  // namespace zephra::manager
