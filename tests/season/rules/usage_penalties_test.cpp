/*
 * Checks the usage penalty tables, where a row holds one penalty per usage level and must not fall
 * as the level rises. SetUsagePenalty keeps that rule by adjusting the levels on both sides of the
 * one it sets, ShowPenaltyRow reduces a row to one level and penalty, and the clearing functions
 * zero a row or the usage rules together.
 */
#include "season/rules/usage_penalties.h"

#include <gtest/gtest.h>

#include <memory>

namespace zephra::season {
namespace {

class UsagePenaltiesTest : public ::testing::Test {
 protected:
  std::uint8_t At(int row, int level) const { return store::Penalty(rules_->StartUsagePenalties, row, level); }
  store::UsagePenaltyTable& Table() { return rules_->StartUsagePenalties; }
  bool RowNeverFalls(int row) const {
    // Starts at 1 because each level is compared with the one below it.
    for (int l = 1; l <= kLastUsageLevel; ++l) {
      if (At(row, l) < At(row, l - 1)) return false;
    }
    return true;
  }

  std::unique_ptr<store::LeagueRulesRecord> rules_ = std::make_unique<store::LeagueRulesRecord>();
};

TEST_F(UsagePenaltiesTest, APenaltyRaisesTheLevelsAboveAndCapsTheLevelsBelow) {
  SetUsagePenalty(Table(), 0, 60, 8);
  SetUsagePenalty(Table(), 0, 200, 12);
  // One step is 5 %, so 20 % is 4. This call pulls levels 60 to 148 down from 8 to 4, while 200
  // and above keep their 12.
  SetUsagePenalty(Table(), 0, 149, 4);  // 20 % over 150 %
  for (int l = 149; l <= kLastUsageLevel; ++l) EXPECT_GE(At(0, l), 4) << l;
  for (int l = 0; l <= 148; ++l) EXPECT_LE(At(0, l), 4) << l;
  EXPECT_EQ(At(0, 149), 4);
  EXPECT_EQ(At(0, 200), 12);
  EXPECT_TRUE(RowNeverFalls(0));
  EXPECT_EQ(At(1, 200), 0) << "the playoff row is its own";

  SetUsagePenalty(Table(), 0, 250, 0);  // "No Penalty" clears every level below
  for (int l = 0; l <= 250; ++l) EXPECT_EQ(At(0, l), 0) << l;
  // A penalty of 0 raises nothing, so the 12 set from level 200 survives above 250.
  EXPECT_EQ(At(0, 251), 12);
}

TEST_F(UsagePenaltiesTest, ShowingARowFindsItsFirstPenaltyAndCapsItAtFiftyPercent) {
  struct Case {
    int level, penalty;  // set before showing; level -1 for an empty row
    // The level to report when the row holds no penalty at all.
    int emptyLevel;
    ShownPenalty shown;
    std::uint8_t stored;
  } cases[] = {
      {-1, 0, kEmptyRowLevel, {99, 0, true}, 0},
      {-1, 0, 0, {0, 0, true}, 0},
      {120, 15, kEmptyRowLevel, {120, 10, true}, 10},  // 75 % shown and kept as 50 %
      {120, 6, kEmptyRowLevel, {120, 6, true}, 6},
      {300, 9, kEmptyRowLevel, {300, 0, false}, 9},  // past the list: left alone
  };
  for (const Case& c : cases) {
    ClearPenaltyRow(Table(), 1);
    // Writes a single cell past SetUsagePenalty, so for level 120 the row drops back to 0 at 121.
    // Showing the row has to repair that too, as RowNeverFalls checks below.
    if (c.level >= 0) store::Penalty(Table(), 1, c.level) = static_cast<std::uint8_t>(c.penalty);
    const ShownPenalty shown = ShowPenaltyRow(Table(), 1, c.emptyLevel);
    EXPECT_EQ(shown.Level, c.shown.Level) << c.level;
    EXPECT_EQ(shown.Penalty, c.shown.Penalty) << c.level;
    EXPECT_EQ(shown.Listed, c.shown.Listed) << c.level;
    if (c.level >= 0) {
      EXPECT_EQ(At(1, c.level), c.stored) << c.level;
      EXPECT_TRUE(RowNeverFalls(1));
    }
  }
}

TEST_F(UsagePenaltiesTest, ClearingOneRowLeavesTheOther) {
  SetUsagePenalty(Table(), 0, 10, 3);
  SetUsagePenalty(Table(), 1, 10, 5);
  ClearPenaltyRow(Table(), 1);
  EXPECT_EQ(At(0, 10), 3);
  EXPECT_EQ(At(1, 10), 0);
  EXPECT_EQ(At(1, kLastUsageLevel), 0);

  rules_->UsageExceptionWHIP = 999;
  // A penalty at level 0 raises the whole row, so level 300 holds 2 until the clear.
  SetUsagePenalty(rules_->BatUsagePenalties, 1, 0, 2);
  ClearUsageRules(*rules_);
  EXPECT_EQ(At(0, 10), 0);
  EXPECT_EQ(store::Penalty(rules_->BatUsagePenalties, 1, 300), 0);
  EXPECT_EQ(rules_->UsageExceptionWHIP, 0);
}

TEST_F(UsagePenaltiesTest, LevelsAndPenaltiesOutOfRangeChangeNothing) {
  SetUsagePenalty(Table(), 2, 10, 5);
  SetUsagePenalty(Table(), 0, 301, 5);
  SetUsagePenalty(Table(), 0, -1, 5);
  for (int l = 0; l <= kLastUsageLevel; ++l) ASSERT_EQ(At(0, l), 0);
  // Unlike a bad row or level, a penalty that is too high is not refused but limited to
  // kLastPenalty.
  SetUsagePenalty(Table(), 0, 5, 40);
  EXPECT_EQ(At(0, 5), kLastPenalty);
}

}  // namespace
}  // namespace zephra::season
