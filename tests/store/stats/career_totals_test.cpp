/*
 * Checks that CareerHomeRuns finds a career by the player's number and gives its home runs only if
 * that career has the player's season marked, and 0 otherwise.
 */
#include <gtest/gtest.h>

#include "store/stats/careers/career_records.h"
#include "store/stats/careers/career_totals.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class CareerTotalsTest : public test::StoreTest {};

TEST_F(CareerTotalsTest, CareerHomeRunsComeFromTheCareerTableOnlyWhenItHoldsTheSeason) {
  // Entries 0 to 7 exist, so player 8 lies just past the end and -1 before the start; both must
  // give 0.
  store::CareerTotals().resize(8);
  store::CareerRecord& career = store::CareerTotals()[7];
  career.HomeRuns = 480;
  career.Seasons[1987] = 1;
  struct Case {
    int playerNumber, season, homeRuns;
  };
  const Case cases[] = {{7, 1987, 480}, {7, 1988, 0}, {8, 1987, 0}, {-1, 1987, 0}, {7, 1860, 0}};
  for (const Case& k : cases) {
    PlayerRecord player;
    player.PlayerId = static_cast<std::int16_t>(k.playerNumber);
    player.Season = static_cast<std::int16_t>(k.season);
    EXPECT_EQ(CareerHomeRuns(player), k.homeRuns) << k.playerNumber << " " << k.season;
  }
}

}  // namespace
}  // namespace zephra::store
