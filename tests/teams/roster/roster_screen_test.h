#pragma once

#include "game/state.h"
#include "narration/startup_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

// The demo league open with team 1 on side 1 as the roster screen shows it
// outside a game.
class RosterScreenTest : public test::DataTreeTest {
 protected:
  static constexpr int kTeam = 1;

  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    game::Game().GameInProgress = false;
    test::LoadTeamIntoSide(1, kTeam);
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = kTeam;
    RosterScreen().WindowVisible = true;
  }

  // The first team players' slots, in slot order.
  static std::vector<int> TeamSlots(std::size_t count) {
    std::vector<int> slots;
    for (int slot = 1; slot <= store::kRosterSlots && slots.size() < count; ++slot) {
      if (store::IsTeamPlayer(1, slot)) slots.push_back(slot);
    }
    return slots;
  }
};

}  // namespace zephra::teams
