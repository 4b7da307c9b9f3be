#pragma once

#include <gtest/gtest.h>

#include "engine/state.h"
#include "narration/state.h"
#include "store/random.h"
#include "store/state.h"
#include "support/temp_folder.h"
#include "teams/state.h"

namespace zephra::test {

// A test that starts from a reset store, game, narration and league-operation
// state, a seeded generator and an empty temporary folder.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    narration::ResetNarrationState();
    teams::ResetTeamsState();
    store::SeedRandom(20261213);
  }
  void TearDown() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    narration::ResetNarrationState();
    teams::ResetTeamsState();
  }

  TempFolder folder_;
};

}  // namespace zephra::test
