/*
 * Checks the rule that divides a total between the left and right lines. BatterLeftShares and
 * PitcherLeftShares pick the left line's share from the player's record, and SplitByShare applies
 * such a share to a count.
 */
#include "teams/stat_sheets/left_right_shares.h"

#include <gtest/gtest.h>

#include "store/records/players/player_record.h"

namespace zephra::teams {
namespace {

// The share is worked out from the real season, so the at-bats go into SeasonBatting and the games
// into entry 1.
store::PlayerRecord Batter(const char* bats, int atBats, int games) {
  store::PlayerRecord p;
  p.Bats = bats;
  p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  p.BattingExtra[1].G = static_cast<std::int16_t>(games);
  return p;
}

TEST(BatterLeftSharesTest, ByBatsLetterAndAtBatsPerGame) {
  struct Case {
    const char* Bats;
    int AtBats, Games;
    double AtBatsShare, HitsShare;
  };
  // The per-game figures divide by games plus one: 250 / 101 is 2.48 and 300 / 100 is exactly 3.
  // At 1.5 and at 1.0 a right-hander gets the same shares, so they stop growing for low playing
  // time.
  const Case cases[] = {
      {"S", 600, 150, 0.26, 0.264},  // switch hitters whatever their playing time
      {"S", 10, 150, 0.26, 0.264},
      {"B", 10, 150, 0.26, 0.264},
      {"L", 250, 100, 0.23, 0.212},  // 2.48 per game
      {"R", 150, 99, 0.33, 0.348},   // 1.5
      {"L", 300, 99, 0.24, 0.227},   // exactly 3: unchanged
      {"R", 400, 120, 0.31, 0.323},  // 3.3
      {"L", 360, 99, 0.245, 0.232},  // 3.6
      {"R", 100, 99, 0.33, 0.348},   // 1.0
  };
  for (const Case& c : cases) {
    const LeftShares s = BatterLeftShares(Batter(c.Bats, c.AtBats, c.Games));
    EXPECT_NEAR(s.AtBats, c.AtBatsShare, 1e-12) << c.Bats << " " << c.AtBats << "/" << c.Games;
    EXPECT_NEAR(s.Hits, c.HitsShare, 1e-12) << c.Bats << " " << c.AtBats << "/" << c.Games;
  }
}

// These are exact comparisons on purpose. A share a hair below 0.28 turns 600 at-bats into 167,
// where 0.28 itself would give 168, so tidying the constants would shift stored counts.
TEST(PitcherLeftSharesTest, TheSharesLieJustBelowTheirRoundValues) {
  store::PlayerRecord p;
  p.Throws = "L";
  EXPECT_EQ(PitcherLeftShares(p).AtBats, 0.27999999999999997);
  EXPECT_EQ(PitcherLeftShares(p).Hits, 0.25499999999999995);
  p.Throws = "R";
  EXPECT_EQ(PitcherLeftShares(p).AtBats, 0.44999999999999996);
  EXPECT_EQ(PitcherLeftShares(p).Hits, 0.45999999999999996);
  p.Throws = " ";
  EXPECT_EQ(PitcherLeftShares(p).AtBats, 0.3);
  EXPECT_EQ(PitcherLeftShares(p).Hits, 0.3);
}

TEST(SplitByShareTest, TheLeftLineGetsTheShareRoundedDown) {
  store::PlayerRecord left;
  left.Throws = "L";
  store::PlayerRecord right;
  right.Throws = "R";
  // 10 × 0.31 is 3.1, so the left line gets 3 and the right line the remaining 7. Taking the
  // remainder keeps the sum equal to the total.
  EXPECT_EQ(SplitByShare(10, 0.31), (SplitCounts{3, 7}));
  EXPECT_EQ(SplitByShare(600, PitcherLeftShares(left).AtBats), (SplitCounts{167, 433}));
  EXPECT_EQ(SplitByShare(100, PitcherLeftShares(right).AtBats), (SplitCounts{44, 56}));
  EXPECT_EQ(SplitByShare(0, 0.31), (SplitCounts{0, 0}));
}

TEST(SplitByShareTest, AShareAboveOneOrBelowZeroKeepsBothLinesWithinTheTotal) {
  EXPECT_EQ(SplitByShare(10, 1.4), (SplitCounts{10, 0}));
  EXPECT_EQ(SplitByShare(10, -0.2), (SplitCounts{0, 10}));
}

}  // namespace
}  // namespace zephra::teams
