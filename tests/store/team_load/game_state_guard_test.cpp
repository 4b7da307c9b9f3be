/*
 * Sets the in-progress flag and two availability entries, wipes all three inside the callback
 * given to RunKeepingGameState, and checks that the earlier values are back afterwards. The
 * rebuilt flag matters because a guard that skipped the callback would pass the other checks too.
 */
#include "store/team_load/game_state_guard.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

using GameStateGuardTest = test::StoreTest;

TEST_F(GameStateGuardTest, ARebuildKeepsTheGameAndTheSidesAvailability) {
  game::Game().GameInProgress = true;
  Sides().UsedInGame(1, 4) = 1;
  Sides().PlayerAvailability(2, 7) = 1;
  bool rebuilt = false;
  RunKeepingGameState([&] {
    rebuilt = true;
    game::Game().GameInProgress = false;
    Sides().UsedInGame = {};
    Sides().PlayerAvailability = {};
  });
  EXPECT_TRUE(rebuilt);
  EXPECT_TRUE(game::Game().GameInProgress);
  EXPECT_EQ(Sides().UsedInGame(1, 4), 1);
  EXPECT_EQ(Sides().PlayerAvailability(2, 7), 1);
}

}  // namespace
}  // namespace zephra::store
