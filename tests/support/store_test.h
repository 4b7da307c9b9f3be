#pragma once

#include <gtest/gtest.h>

#include "engine/state.h"
#include "game/state.h"
#include "manager/state.h"
#include "narration/state.h"
#include "postgame/state.h"
#include "ratings/state.h"
#include "reports/state.h"
#include "season/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/temp_folder.h"
#include "teams/daily/daily_state.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"

namespace zephra::test {

// Puts every area's program-wide state back to its state at start-up.
inline void ResetProgramState() {
  store::ResetStoreState();
  engine::ResetEngineState();
  manager::ResetManagerState();
  narration::ResetNarrationState();
  postgame::ResetPostgameState();
  ratings::ResetRatingsState();
  reports::ResetReportsState();
  season::ResetSeasonState();
  teams::ResetTeamsState();
  teams::RosterScreen() = teams::RosterScreenState{};
  teams::ResetCardState();
  teams::ResetDailyState();
}

// A test that starts from a reset program state, a seeded generator and an
// empty temporary folder.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    store::SeedRandom(20261213);
  }
  void TearDown() override { ResetProgramState(); }

  TempFolder folder_;
};

}  // namespace zephra::test
