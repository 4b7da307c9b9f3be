#pragma once

#include <gtest/gtest.h>

#include "engine/state.h"
#include "store/random.h"
#include "store/state.h"
#include "support/temp_folder.h"
#include "teams/state.h"

namespace zephra::test {

// A test that starts from a reset store and game state, a seeded generator
// and an empty temporary folder.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    teams::ResetTeamsState();
    store::SeedRandom(20261213);
  }
  void TearDown() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    teams::ResetTeamsState();
  }

  TempFolder folder_;
};

}  // namespace zephra::test
