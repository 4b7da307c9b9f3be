#pragma once

#include <gtest/gtest.h>

#include "engine/state.h"
#include "narration/state.h"
#include "store/random.h"
#include "store/state.h"
#include "support/temp_folder.h"

namespace zephra::test {

// A test that starts from a reset store, game and narration state, a seeded generator
// and an empty temporary folder.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    narration::ResetNarrationState();
    store::SeedRandom(20261213);
  }
  void TearDown() override {
    store::ResetStoreState();
    engine::ResetEngineState();
    narration::ResetNarrationState();
  }

  TempFolder folder_;
};

}  // namespace zephra::test
