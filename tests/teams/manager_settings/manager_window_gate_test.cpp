/*
 * Switches one condition at a time to find when a side may open the manager window. It is refused
 * only to an internet client in a game in progress that is not yet under way and whose batting
 * order has a gap.
 */
#include "teams/manager_settings/manager_window_gate.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::teams {
namespace {

class ManagerWindowGateTest : public test::ManagerRosterTest {};

TEST_F(ManagerWindowGateTest, RemoteSideWithAnIncompleteOrderBeforeThePitchIsRefused) {
  game::GameState& g = game::Game();
  EXPECT_TRUE(ManagerWindowAllowed(kSide));
  g.IsInternetClient = true;
  g.GameInProgress = true;
  EXPECT_FALSE(ManagerWindowAllowed(kSide));
  for (int spot = 1; spot <= 10; ++spot) g.Counts.BattingOrder(kSide, spot) = spot;
  EXPECT_TRUE(ManagerWindowAllowed(kSide));
  // Spot 10 is empty again, but with the game under way the order no longer matters.
  g.Counts.BattingOrder(kSide, 10) = 0;
  g.GameUnderWay = true;
  EXPECT_TRUE(ManagerWindowAllowed(kSide));
  g.GameUnderWay = false;
  g.IsInternetClient = false;
  EXPECT_TRUE(ManagerWindowAllowed(kSide));
}

}  // namespace
}  // namespace zephra::teams
