/*
 * Checks the random draws for range, spread and repeatability. The generators keep state between
 * calls, so each test seeds or resets first; its draws are then the same on every run and the
 * tolerances cannot fail by chance. Game draws and display draws run as two separate sequences,
 * and both start over on a seed or a reset.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "store/basics/display_random.h"
#include "store/basics/random.h"

namespace zephra::store {
namespace {

// A range below 2 gives 1, even for zero or a negative size, so callers never get 0.
TEST(RandomTest, SmallRangesGiveOne) {
  SeedRandom(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(RandomInt(0), 1);
    EXPECT_EQ(RandomInt(1), 1);
    EXPECT_EQ(RandomInt(-5), 1);
  }
}

TEST(RandomTest, DrawsStayInRangeAndCoverIt) {
  SeedRandom(2);
  for (int n : {2, 3, 10, 100, 32000, 32767}) {
    // Both start outside the range on the far side, so the first draw replaces them.
    int lowest = n + 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
      const int v = RandomInt(n);
      ASSERT_GE(v, 1);
      ASSERT_LE(v, n);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 1) << n;
    // In a range of 32767 a given value comes up only about six times in 200000 draws, so the top
    // value is required of the small ranges alone.
    if (n <= 100) {
      EXPECT_EQ(highest, n) << n;
    }
  }
}

TEST(RandomTest, TwoValuesComeAboutEquallyOften) {
  SeedRandom(3);
  int ones = 0;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ones += RandomInt(2) == 1;
  EXPECT_NEAR(ones / double(draws), 0.5, 0.01);
}

TEST(RandomTest, PhraseVariantsFollowTheirChances) {
  SeedRandom(4);
  // Indexed by the variant itself, 1 to 10; slots 0 and 11 stay empty.
  std::array<int, 12> counts{};
  const int draws = 400000;
  for (int i = 0; i < draws; ++i) {
    const int v = PickPhraseVariant(10);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 10);
    ++counts[v];
  }
  // The expected chances add up to one: 0.31 + 5 * 0.13 + 4 * 0.01.
  EXPECT_NEAR(counts[1] / double(draws), 0.31, 0.01);
  for (int v = 2; v <= 6; ++v) EXPECT_NEAR(counts[v] / double(draws), 0.13, 0.01) << v;
  for (int v = 7; v <= 10; ++v) EXPECT_NEAR(counts[v] / double(draws), 0.01, 0.003) << v;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  SeedRandom(99);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(RandomInt(1000));
  SeedRandom(99);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomInt(1000), first[i]);
  SeedRandom(100);
  int same = 0;
  for (int i = 0; i < 50; ++i) same += RandomInt(1000) == first[i];
  // Two unrelated sequences would agree about 0.05 times in 50 draws from 1000, so fewer than five
  // leaves room for chance.
  EXPECT_LT(same, 5);
}

TEST(RandomTest, NextRandomIsBelowOne) {
  SeedRandom(5);
  for (int i = 0; i < 100000; ++i) {
    const float r = NextRandom();
    ASSERT_GE(r, 0.0f);
    // The result is a float, in which a value just under one can round up to 1.0f; the bound has
    // to hold after that rounding.
    ASSERT_LT(r, 1.0f);
  }
}

// Display draws leave the game's sequence exactly as it was, and are
// themselves reproducible from the same seed.
TEST(RandomTest, DisplayDrawsLeaveTheGameSequenceAlone) {
  SeedRandom(7);
  std::vector<int> plain;
  for (int i = 0; i < 50; ++i) plain.push_back(RandomInt(1000));

  SeedRandom(7);
  std::vector<int> mixed, shown;
  for (int i = 0; i < 50; ++i) {
    shown.push_back(DisplayRandomInt(15));
    shown.push_back(DisplayRandomInt(10));
    const float fraction = DisplayRandomFraction();
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LT(fraction, 1.0f);
    mixed.push_back(RandomInt(1000));
  }
  EXPECT_EQ(mixed, plain);
  for (int v : shown) {
    EXPECT_GE(v, 1);
    // 15 is the larger of the two ranges drawn, so this bound fits every entry of the mixed list.
    EXPECT_LE(v, 15);
  }

  // This time no game draws come in between, so the display sequence must not depend on them
  // either.
  SeedRandom(7);
  std::vector<int> again;
  for (int i = 0; i < 50; ++i) {
    again.push_back(DisplayRandomInt(15));
    again.push_back(DisplayRandomInt(10));
    DisplayRandomFraction();
  }
  EXPECT_EQ(again, shown);
}

// A reset forgets every draw made before it, the display's too, so a run
// after a reset draws exactly as the run after the previous reset.
TEST(RandomTest, AResetDrawsAsTheLastResetDid) {
  const auto draws = [] {
    std::vector<float> drawn;
    for (int i = 0; i < 5; ++i) {
      // Alternates the two sequences, so a reset that missed one of them would show.
      drawn.push_back(NextRandom());
      drawn.push_back(DisplayRandomFraction());
    }
    return drawn;
  };
  ResetRandom();
  const std::vector<float> first = draws();
  SeedRandom(7);
  for (int i = 0; i < 100; ++i) RandomInt(10);
  ResetRandom();
  EXPECT_EQ(draws(), first);
}

}  // namespace
}  // namespace zephra::store
