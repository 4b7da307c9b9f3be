#include <gtest/gtest.h>

#include "engine/state.h"
#include "engine/step/game_end.h"
#include "engine/step/play_next_pitch.h"
#include "store/random.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

class HeadlessGameTest : public test::DataTreeTest {};

// The outs the side's pitchers have recorded in this game.
int OutsBy(int side) {
  int outs = 0;
  for (int i = 1; i <= Game().PitchersUsedCount[side]; ++i) outs += GameOutsRecorded(side, Game().PitchersUsed(side, i));
  return outs;
}

TEST_F(HeadlessGameTest, ASeededComputerGameRunsToItsEnd) {
  test::SetUpDemoGame(drive_, 1, 41, ManagerType::Computer);
  store::SeedRandom(7);
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  // Each side's pitchers record three outs in every half inning they field.
  int completedHalves[3] = {0, 0, 0};
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    const int inning = c.Inning;
    const int fielding = c.FieldingSide;
    PlayNextPitch();
    ++steps;
    EXPECT_TRUE(g.PlayWithoutScreen);
    if (c.Inning != inning || c.FieldingSide != fielding) {
      ++completedHalves[fielding];
      EXPECT_EQ(OutsBy(fielding), 3 * completedHalves[fielding]) << "inning " << inning;
    }
  }
  ASSERT_TRUE(g.GameOver);
  // A game won by the home side after the top of the last inning ends on
  // that half's third out, with no change of sides.
  if (c.Outs == 3) {
    ++completedHalves[c.FieldingSide];
    EXPECT_EQ(OutsBy(c.FieldingSide), 3 * completedHalves[c.FieldingSide]);
  }
  EXPECT_GE(c.Inning, c.ScheduledInnings);
  EXPECT_NE(c.TeamRuns[1], c.TeamRuns[2]);
  for (int side = 1; side <= 2; ++side) {
    int innings = 0;
    for (int inning = 1; inning <= kLineScoreInnings; ++inning) innings += c.InningRuns(side, inning);
    EXPECT_EQ(c.TeamRuns[side], innings) << side;
  }
  EXPECT_GE(completedHalves[2], 9);
  // Every credit found its player: nothing was reported.
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::engine
