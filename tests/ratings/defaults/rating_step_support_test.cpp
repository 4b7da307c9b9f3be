/*
 * Checks the helpers that the default rating steps share: turning a computed value into a rating
 * byte, finding a player's main position, and choosing the league row to compare him with.
 */
#include <gtest/gtest.h>

#include "ratings/defaults/rating_step_support.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

class RatingStepSupportTest : public test::RatingStepTest {};

TEST_F(RatingStepSupportTest, RatingBytesClampThenRoundHalvesToEven) {
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Clamping to the limits comes
  // first: 11.25 becomes 10.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {4.5, 4}, {5.4, 5}, {-3, 0}, {11.25, 10}, {9.5, 10}};
  for (const auto& [value, byte] : cases) EXPECT_EQ(RatingByte(value, 0, 10), byte) << value;
  EXPECT_EQ(RatingByte(112.5, 100, 110), 110);
}

// The second argument is the lowest position considered. Starting at 2 leaves pitching out, so 30
// games each at 1 and 6 give 6, and games at 1 alone give 0, meaning no position.
TEST_F(RatingStepSupportTest, PrimaryPositionHasTheMostGamesAndTheLowerOnATie) {
  struct Case {
    std::array<int, 10> games;  // by position 1..9; element 0 unused
    int first;
    int primary;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 40, 0, 120, 0, 0, 0}, 1, 6},
      {{0, 0, 0, 0, 60, 0, 60, 0, 0, 0}, 1, 4},
      {{0, 30, 0, 0, 0, 0, 30, 0, 0, 0}, 1, 1},
      {{0, 30, 0, 0, 0, 0, 30, 0, 0, 0}, 2, 6},
      {{0, 30, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 0},
      {{}, 1, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    for (int position = 1; position <= 9; ++position) {
      p.Fielding(position, 1).G = static_cast<std::uint8_t>(c.games[static_cast<std::size_t>(position)]);
    }
    // More games than any case has, so counting set 2 would make position 3 win everywhere.
    p.Fielding(3, 2).G = 200;  // the replay season does not count
    EXPECT_EQ(PrimaryPosition(p, c.first), c.primary);
  }
}

TEST_F(RatingStepSupportTest, EraRowsFallBackToTheDefaultPair) {
  Era(1, 2000).HitsRate = 250;
  Era(2, 1990).HitsRate = 240;
  Era(1, 1960).HitsRate = 230;  // without home runs
  // Seasons up to 2050 and leagues up to 2 are looked up directly; season 2000 of league 1 is the
  // row to fall back on.
  const EraRowRule rule{1, 2050, 2, 2000, 1};
  // Accepts every row, yet the empty 1950 row is still passed over: emptiness is tested apart from
  // the condition given.
  auto any = [](const store::EraRecord&) { return true; };
  auto homeRuns = [](const store::EraRecord& r) { return r.HomeRunRate > 0; };
  EXPECT_EQ(StepEraRow(1990, 2, rule, any), &Era(2, 1990));
  EXPECT_EQ(StepEraRow(1990, 3, rule, any), &Era(1, 2000)) << "a league outside the step's range";
  EXPECT_EQ(StepEraRow(2051, 2, rule, any), &Era(1, 2000)) << "a season outside it";
  EXPECT_EQ(StepEraRow(1950, 1, rule, any), &Era(1, 2000)) << "a season without averages";
  EXPECT_EQ(StepEraRow(1960, 1, rule, any), &Era(1, 1960));
  // The fallback row must meet the condition too, so a caller has to expect a null pointer.
  EXPECT_EQ(StepEraRow(1960, 1, rule, homeRuns), nullptr) << "neither row has home runs";
  EXPECT_EQ(StepEraRow(1870, 1, EraRowRule{1860, 2050, 3, 2009, 1}, any), nullptr)
      << "before the table: its first row, then the default pair, both empty";
}

}  // namespace
}  // namespace zephra::ratings
