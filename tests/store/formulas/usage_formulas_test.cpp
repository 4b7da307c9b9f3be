#include <gtest/gtest.h>

#include "store/formulas/usage/usage_formulas.h"

namespace zephra::store {
namespace {

TEST(UsageFormulasTest, CatcherMostGamesInARow) {
  struct Case {
    int caught, season;
    double expected;
  };
  const Case cases[] = {
      {140, 154, (140.0 / 154 - 0.9) * 500 + 12},  // about 16.5
      {5, 154, 3},                                  // 1.5 x 5 / 149 held to 3
      {154, 154, 199},                              // every game
      {153, 154, 199},                              // share 0.99 or more
      {125, 154, 11},                               // share .81: the formula's 6.5 raised to 11
      {62, 154, 7},                                 // share .40
      {9, 20, 3},                                   // under 10 games: no floor, 1.2 held to 3
      {9, 12, 1.5 * 9 / (3 + 0.001)},               // under 10 games: the formula alone
      {0, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CatcherMaxConsecutiveFor(c.caught, c.season), c.expected, 1e-9) << c.caught << "/" << c.season;
  }
  EXPECT_NEAR(CatcherMaxConsecutiveFor(140, 154), 16.5, 0.05);
}

TEST(UsageFormulasTest, PitcherRoles) {
  struct Case {
    int g, gs, sv;
    PitcherRoleLevels roles;
  };
  const Case cases[] = {
      {30, 30, 0, {2, 0, 0}}, {60, 0, 30, {0, 2, 2}}, {0, 0, 0, {0, 0, 0}},  {40, 5, 0, {1, 2, 0}},
      {40, 20, 2, {2, 2, 1}}, {50, 1, 0, {0, 2, 0}},  {20, 18, 0, {2, 1, 0}}, {70, 0, 2, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PitcherRoles(c.g, c.gs, c.sv), c.roles) << c.g << " " << c.gs << " " << c.sv;
  }
}

TEST(UsageFormulasTest, StealJumpRating) {
  struct Case {
    StealJumpInputs in;
    std::optional<int> jump;
  };
  const Case cases[] = {
      // 20 steals, no caught stealing, 180 times on first: 40 x (30/180)^1.2 = 4.6.
      {{150, 20, 3, 10, 56, 0, 20, 0}, 105},
      {{150, 20, 3, 10, 56, 0, 0, 0}, 100},
      {{150, 20, 3, 10, 56, 0, 30, 0}, 108},     // 45 attempts: 7.6
      {{1, 0, 0, 0, 0, 0, 1, 1}, 104},           // under 3 attempts the jump is at most 4
      {{100, 10, 2, 5, 50, 5, 60, 15}, 110},     // held to 110
      {{401, 0, 0, 0, 0, 0, 10, 0}, std::nullopt},
      {{100, 0, 0, 111, 0, 0, 10, 0}, std::nullopt},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 100},
      {{-1, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
      {{10, 0, 0, 20, 0, 0, 3, 0}, std::nullopt},  // no times on first
  };
  for (const Case& c : cases) EXPECT_EQ(StealJumpRating(c.in), c.jump) << c.in.H << " " << c.in.SB;
}

TEST(UsageFormulasTest, ConsecutiveDayLimit) {
  struct Case {
    ConsecutiveDayInputs in;
    int limit;
  };
  const Case cases[] = {
      // A pitcher of durability 9: 27 held to 7.
      {{9, 1, 0, 35, 162, 0, 0, 162, 0}, 7},
      // An everyday outfielder of durability 5 who played 0.98 of the era's games.
      {{5, 7, 159, 0, 162, 680, 0, 162, 0}, 199},
      {{5, 7, 100, 0, 162, 180, 0, 162, 0}, static_cast<int>(11.180339887 * 1.4)},
      {{5, 8, 100, 0, 162, 450, 0, 162, 0}, static_cast<int>(11.180339887 * 0.95)},
      {{6, 2, 120, 0, 162, 450, 0, 162, 0}, static_cast<int>(14.6969384567 * 0.9 * 0.85)},
      {{3, 6, 100, 0, 162, 450, 0, 162, 0}, 7},  // at least 7 off the mound
      // A replay regular played far more than in his real season.
      {{8, 9, 80, 0, 162, 320, 80, 162, 81}, static_cast<int>(22.627417 * 0.7)},
      {{8, 9, 80, 0, 162, 320, 40, 162, 81}, 22},
      {{0, 10, 0, 0, 162, 0, 0, 162, 0}, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsecutiveDayLimit(c.in), c.limit) << c.in.Durability << " at " << c.in.PrimaryPosition;
  }
}

TEST(UsageFormulasTest, MostPlayedPositionAndExtraBases) {
  EXPECT_EQ(MostPlayedPosition({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
  EXPECT_EQ(MostPlayedPosition({0, 0, 10, 0, 0, 0, 10, 0, 0, 0}), 2);
  EXPECT_EQ(MostPlayedPosition({0, 0, 10, 0, 0, 0, 11, 0, 0, 3}), 6);
  EXPECT_EQ(EstimatedExtraBases(40, 250, 100), 16);
  EXPECT_EQ(EstimatedExtraBases(40, 250, 0), 0);
  EXPECT_EQ(EstimatedExtraBases(40, 0, 10), 0);
}

}  // namespace
}  // namespace zephra::store
