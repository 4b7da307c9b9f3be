#pragma once

#include "generator/demo_league.h"
#include "ratings/state.h"
#include "support/store_test.h"
#include "support/uniform_eras.h"

namespace zephra::test {

// A store test with empty ratings tables over a loaded, uniform era table
// of modern rates.
class RatingsTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ratings::ResetRatingsState();
    FillEraAndParks(generator::ModernEraRow());
  }
  void TearDown() override {
    ratings::ResetRatingsState();
    StoreTest::TearDown();
  }
};

}  // namespace zephra::test
