/*
 * Tests the draw that decides whether a player starts the season hurt and when he returns.
 * Scripted draws fix the order of the random steps, and runs over many seeds check the range of
 * dates that comes out.
 */
#include <gtest/gtest.h>

#include "store/basics/random.h"
#include "support/draws/scripted_draws.h"
#include "teams/league_tools/preseason.h"

namespace zephra::teams {
namespace {

// No at-bats are set, so with 40 games he counts as a part-timer until a test gives him more.
store::PlayerRecord Durable(int durability) {
  store::PlayerRecord p;
  p.Durability = static_cast<std::uint8_t>(durability);
  p.BattingExtra[1].G = 40;
  return p;
}

// A part-timer of durability 10 hurt by the rare draw: each step draws in turn.
TEST(PreSeasonInjury, DrawsFollowTheStepsInOrder) {
  test::ScriptedDraws draws;
  draws.Int(10, 5).Int(6, 2).Int(15, 1);  // not the frequent injury, the rare one
  draws.Int(5, 3);                         // April, day 3
  draws.Int(10, 1);                        // not catcher enough
  draws.Int(10, 7).Int(4, 2);              // no later return
  draws.Int(4, 2);                         // no shorter absence
  EXPECT_EQ(DrawPreSeasonReturn(Durable(10), 162), (ReturnDate{4, 3}));
  // Unused entries mean that a step was skipped, which the date alone might not show.
  draws.ExpectAllUsed();
}

TEST(PreSeasonInjury, AHealthyDrawLeavesNoDate) {
  test::ScriptedDraws draws;
  // No step hits here, so the day of the month is never drawn and the date stays empty.
  draws.Int(10, 9).Int(6, 1).Int(15, 2).Int(10, 1).Int(10, 1).Int(4, 1).Int(4, 1);
  EXPECT_EQ(DrawPreSeasonReturn(Durable(3), 162), ReturnDate{});
  draws.ExpectAllUsed();
}

TEST(PreSeasonInjury, TheMostDurableComeBackInTheFirstDaysOfApril) {
  int hurt = 0;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    store::SeedRandom(seed);
    const ReturnDate back = DrawPreSeasonReturn(Durable(10), 162);
    if (back.Month == 0) continue;
    ++hurt;
    EXPECT_EQ(back.Month, 4) << seed;
    EXPECT_GE(back.Day, 1) << seed;
    EXPECT_LE(back.Day, 5) << seed;
  }
  // Healthy seeds are skipped above; without this the test would pass even if nobody were ever
  // hurt.
  EXPECT_GT(hurt, 0);
}

TEST(PreSeasonInjury, ARegularIsBackInApril) {
  store::PlayerRecord p = Durable(0);
  p.SeasonBatting.AB = 550;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    store::SeedRandom(seed);
    const ReturnDate back = DrawPreSeasonReturn(p, 162);
    if (back.Month != 0) {
      EXPECT_EQ(back.Month, 4) << seed;
    }
  }
}

}  // namespace
}  // namespace zephra::teams
