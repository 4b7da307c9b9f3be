/*
 * Checks RollDailyStuff, which turns a pitcher's record into today's pitch count, pitch limit and
 * stuff from -2 to 2. Starter supplies one fixed record, and the tests change the count, the saves
 * or the permanent count. Since the rolls are random, each test seeds the generator, then looks at
 * extremes, frequencies, exact values or a repeat of the same sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "store/formulas/fatigue/daily_stuff_formula.h"
#include "store/basics/random.h"

namespace zephra::store {
namespace {

// Each game is a start in both sets of totals, so only the estimated count varies between callers.
DailyStuffInputs Starter(int epc) {
  DailyStuffInputs in;
  in.EstimatedPitchCount = epc;
  in.G = 33;
  in.GS = 33;
  in.CG = 5;
  in.G2 = 12;
  in.GS2 = 12;
  return in;
}

TEST(DailyStuffFormulaTest, LimitStaysWithinTheBoundsOfTheCount) {
  struct Case {
    int epc, low, high;
  };
  // 0.65 x 30 = 19.5 rounds to 20; 1.35 x 30 = 40.5 rounds to 40.
  for (const Case c : {Case{100, 75, 125}, Case{30, 20, 40}, Case{0, 0, 0}, Case{50, 32, 68}}) {
    SeedRandom(static_cast<std::uint64_t>(c.epc) + 7);
    // Both start far outside the possible limits, so the first roll replaces them.
    int lowest = 1000, highest = -1000;
    for (int i = 0; i < 20000; ++i) {
      const DailyStuff d = RollDailyStuff(Starter(c.epc));
      lowest = std::min(lowest, d.PitchLimitToday);
      highest = std::max(highest, d.PitchLimitToday);
      ASSERT_GE(d.Stuff, -2);
      ASSERT_LE(d.Stuff, 2);
      ASSERT_EQ(d.EstimatedPitchCount, c.epc);
    }
    EXPECT_GE(lowest, c.low) << c.epc;
    EXPECT_LE(highest, c.high) << c.epc;
    // Staying in bounds is not enough, as a constant limit would do that. At 50 the rolls must go
    // below 40 and above 60; at 30 the bounds of 20 and 40 leave no room for this check.
    if (c.epc >= 50) {
      EXPECT_LT(lowest, c.epc - 10) << c.epc;
      EXPECT_GT(highest, c.epc + 10) << c.epc;
    }
  }
}

TEST(DailyStuffFormulaTest, StuffFollowsItsChances) {
  SeedRandom(11);
  std::array<int, 5> counts{};
  const int rolls = 100000;
  // Adding 2 maps stuff -2..2 to slots 0..4.
  for (int i = 0; i < rolls; ++i) ++counts[static_cast<std::size_t>(RollDailyStuff(Starter(90)).Stuff + 2)];
  // The chances add up to 1, and each good result is twice as likely as the bad one of the same
  // size. The tolerance of 0.006 is over four standard deviations for the commonest result.
  const double expected[5] = {0.016, 0.064, 0.76, 0.128, 0.032};
  for (int s = 0; s < 5; ++s) EXPECT_NEAR(counts[static_cast<std::size_t>(s)] / double(rolls), expected[s], 0.006) << s - 2;
}

TEST(DailyStuffFormulaTest, ClosersAndPermanentCounts) {
  struct Case {
    int epc, saves, permanent, expectedEpc, expectedLimit;  // -1: limit drawn
  };
  // The first two rows differ only in saves, 12 against 9, so saves alone decide the raise. A
  // permanent count of 0 leaves the estimated count in use.
  const Case cases[] = {
      {20, 12, 0, 25, -1},  // a closer's count is raised to 25, his limit is not
      {20, 9, 0, 20, -1},
      {75, 0, 73, 73, 73},  // a permanent count is used as stored
      {70, 0, 72, 72, 72},
  };
  SeedRandom(5);
  for (const Case& c : cases) {
    DailyStuffInputs in = Starter(c.epc);
    in.Sv = c.saves;
    in.PermanentEPC = c.permanent;
    const DailyStuff d = RollDailyStuff(in);
    EXPECT_EQ(d.EstimatedPitchCount, c.expectedEpc) << c.epc << " " << c.saves;
    if (c.expectedLimit >= 0) {
      EXPECT_EQ(d.PitchLimitToday, c.expectedLimit);
    }
  }
}

TEST(DailyStuffFormulaTest, SameSeedSameDraws) {
  std::array<DailyStuff, 50> first{}, second{};
  SeedRandom(99);
  for (auto& d : first) d = RollDailyStuff(Starter(100));
  // The same seed must replay all 50 rolls in order, so a roll that took a varying number of draws
  // would show up in the later ones.
  SeedRandom(99);
  for (auto& d : second) d = RollDailyStuff(Starter(100));
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].PitchLimitToday, second[i].PitchLimitToday);
    EXPECT_EQ(first[i].Stuff, second[i].Stuff);
  }
}

}  // namespace
}  // namespace zephra::store
