/*
 * Checks how EstimateBatterSplits divides a player's batting and pitching counters between a left
 * and a right row. The share for the left row depends on the batting or throwing hand and, for
 * batters, on at-bats per game; the right row gets what remains, so the sum of both is kept. For
 * pitchers the batters faced and at-bats are settled first, and the rows against are then divided
 * from those totals. The tests work on the player in side 2, slot 7, which the shared cursor must
 * point to when the estimate runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/records/players/player_record.h"
#include "store/records/record_codec.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class BatterSplitsTest : public test::StoreTest {
 protected:
  PlayerRecord& Player() { return store::Sides().SidePlayers(2, 7); }

  // EstimateBatterSplits takes no argument and finds its player through the cursor, so both values
  // must match the side and slot used in Player().
  void Estimate() {
    store::Cursor().CurrentSide = 2;
    store::Cursor().PlayerSlot = 7;
    EstimateBatterSplits();
  }
};

struct SharesCase {
  std::string bats;
  double atBatsPerGame;
  double atBats;
  double hits;
};

TEST(BatterSharesTest, SharesFollowBatsAndAtBatsPerGame) {
  // For a right-hander the shares do not move in one direction: .315 near 4 at-bats a game, .31 at
  // 3.0, then up to .33 at 1.5. For a left-hander 2.0 still gets .23 and 1.99 drops to .22. Other
  // letters get one fixed pair whatever the at-bats, and the lower-case r counts among them.
  const std::vector<SharesCase> cases = {
      {"R", 600 / 151.0, .315, .328}, {"R", 3.0, .31, .323},  {"R", 2.5, .32, .338}, {"R", 1.5, .33, .348},
      {"L", 4.0, .245, .232},         {"L", 450 / 150.0, .24, .227}, {"L", 2.0, .23, .212}, {"L", 1.99, .22, .202},
      {"S", 1.0, .26, .264},          {"B", 4.0, .26, .264}, {"", 2.5, .26, .264},  {"r", 1.5, .26, .264},
  };
  for (const SharesCase& c : cases) {
    const SplitShares shares = BatterShares(c.bats, c.atBatsPerGame);
    EXPECT_NEAR(shares.AtBats, c.atBats, 1e-12) << c.bats << " " << c.atBatsPerGame;
    EXPECT_NEAR(shares.Hits, c.hits, 1e-12) << c.bats << " " << c.atBatsPerGame;
  }
}

struct RowsCase {
  std::string name;
  std::string bats;
  int atBats;
  int games;
  // Left and right rows before, and as estimated.
  int abLeft, abRight, hLeft, hRight, hrLeft, hrRight, kLeft, kRight;
  int abLeftAfter, abRightAfter, hLeftAfter, hRightAfter, hrLeftAfter, hrRightAfter, kLeftAfter, kRightAfter;
};

TEST_F(BatterSplitsTest, BattingRowsAreDividedAnewFromTheirSums) {
  // The left share is cut to a whole number and the right row takes the rest. In the first case
  // 600 at-bats x .315 = 189, leaving 411, and 180 hits x .328 = 59.04 gives 59, leaving 121. In
  // the last one -5 and 100 strikeouts sum to 95, and 95 x .315 = 29.9 gives 29 and 66.
  const std::vector<RowsCase> cases = {
      {"right-handed regular", "R", 600, 150, 100, 500, 30, 150, 5, 25, 20, 80, 189, 411, 59, 121, 9, 21, 31, 69},
      {"left-handed at 3.0 a game", "L", 450, 149, 450, 0, 0, 0, 0, 0, 0, 0, 108, 342, 0, 0, 0, 0, 0, 0},
      {"right-handed at 1.5 a game", "R", 150, 99, 150, 0, 40, 0, 0, 0, 0, 0, 49, 101, 13, 27, 0, 0, 0, 0},
      {"negative strikeouts", "R", 600, 150, 300, 300, 0, 0, 0, 0, -5, 100, 189, 411, 0, 0, 0, 0, 29, 66},
  };
  for (const RowsCase& c : cases) {
    Player() = PlayerRecord{};
    Player().Bats = c.bats;
    Player().SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    Player().BattingExtra[1].G = static_cast<std::int16_t>(c.games);
    // These references stay valid through the estimate, which changes the record in place.
    store::BattingStatLine& left = Player().Batting(1, 1);
    store::BattingStatLine& right = Player().Batting(1, 2);
    left.AB = static_cast<std::int16_t>(c.abLeft);
    right.AB = static_cast<std::int16_t>(c.abRight);
    left.H = static_cast<std::int16_t>(c.hLeft);
    right.H = static_cast<std::int16_t>(c.hRight);
    left.HR = static_cast<std::uint8_t>(c.hrLeft);
    right.HR = static_cast<std::uint8_t>(c.hrRight);
    left.K = static_cast<std::int16_t>(c.kLeft);
    right.K = static_cast<std::int16_t>(c.kRight);
    Estimate();
    EXPECT_EQ(left.AB, c.abLeftAfter) << c.name;
    EXPECT_EQ(right.AB, c.abRightAfter) << c.name;
    EXPECT_EQ(left.H, c.hLeftAfter) << c.name;
    EXPECT_EQ(right.H, c.hRightAfter) << c.name;
    EXPECT_EQ(left.HR, c.hrLeftAfter) << c.name;
    EXPECT_EQ(right.HR, c.hrRightAfter) << c.name;
    EXPECT_EQ(left.K, c.kLeftAfter) << c.name;
    EXPECT_EQ(right.K, c.kRightAfter) << c.name;
  }
}

TEST_F(BatterSplitsTest, EveryBattingCounterTakesItsShare) {
  Player().Bats = "R";
  // At-bats per game come from the season line, 600 / 150 = 4.0, and not from the 100 at-bats in
  // the rows, which would lead to another share.
  Player().SeasonBatting.AB = 600;
  Player().BattingExtra[1].G = 150;
  store::BattingStatLine& left = Player().Batting(1, 1);
  store::BattingStatLine& right = Player().Batting(1, 2);
  // 100 of each counter, all in the right row: at-bat share .315, hit share .328.
  right = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  Estimate();
  // 31 is 100 x .315 and 32 is 100 x .328, both cut. The second to sixth counters and the eighth
  // go by the hit share, the others by the at-bat share.
  const store::BattingStatLine atBatShare{31, 32, 32, 32, 32, 32, 31, 32, 31, 31, 31, 31};
  EXPECT_EQ(left, atBatShare);
  EXPECT_EQ(left.AB + right.AB, 100);
  EXPECT_EQ(left.IBB + right.IBB, 100);
}

struct AgainstCase {
  std::string name;
  std::string throws;
  int outs, battersFaced, hits, walks, hitByPitch, sacrificeHits, sacrificeFlies;
  int battersFacedAfter, atBatsAfter, abLeft, abRight, hLeft, hRight;
};

TEST_F(BatterSplitsTest, RowsAgainstAreDividedFromTheRebuiltTotals) {
  // At-bats are batters faced less walks, hit batters and sacrifices: 800 - 60 - 5 - 10 - 5 = 720.
  // Batters faced that cannot be right are rebuilt as outs / 3 x 2.7 plus hits and walks: 300 outs
  // give 270 + 250 + 80 = 600, and 15 outs with one hit give 14.5, cut to 14. With 10 outs and
  // nothing else the field stays 0, though 9 at-bats are still derived.
  const std::vector<AgainstCase> cases = {
      {"plausible right-hander", "R", 540, 800, 180, 60, 5, 10, 5, 800, 720, 323, 397, 82, 98},
      {"left-hander without batters faced", "L", 15, 0, 1, 0, 0, 0, 0, 14, 14, 3, 11, 0, 1},
      {"no re-estimate from the innings", "R", 10, 0, 0, 0, 0, 0, 0, 0, 9, 4, 5, 0, 0},
      {"more hits than outs allow", "R", 300, 350, 250, 80, 0, 0, 0, 600, 520, 233, 287, 114, 136},
      {"never pitched", "R", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const AgainstCase& c : cases) {
    Player() = PlayerRecord{};
    Player().Throws = c.throws;
    Player().Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    Player().Pitching[1].BF = static_cast<std::int16_t>(c.battersFaced);
    store::BattingStatLine& a = Player().SeasonAgainst;
    a.H = static_cast<std::int16_t>(c.hits);
    a.BB = static_cast<std::int16_t>(c.walks);
    a.HBP = static_cast<std::uint8_t>(c.hitByPitch);
    a.SH = static_cast<std::uint8_t>(c.sacrificeHits);
    a.SF = static_cast<std::uint8_t>(c.sacrificeFlies);
    Estimate();
    EXPECT_EQ(Player().Pitching[1].BF, c.battersFacedAfter) << c.name;
    EXPECT_EQ(a.AB, c.atBatsAfter) << c.name;
    EXPECT_EQ(Player().Against(1, 1).AB, c.abLeft) << c.name;
    EXPECT_EQ(Player().Against(1, 2).AB, c.abRight) << c.name;
    EXPECT_EQ(Player().Against(1, 1).H, c.hLeft) << c.name;
    EXPECT_EQ(Player().Against(1, 2).H, c.hRight) << c.name;
  }
}

TEST_F(BatterSplitsTest, RowsAgainstWithMoreHitsThanAtBatsCallForTheInnings) {
  Player().Throws = "R";
  Player().Pitching[1].Outs = 30;
  Player().Pitching[1].BF = 100;
  Player().SeasonAgainst.H = 20;
  // Five hits in three at-bats cannot happen, while the season's 20 hits among 100 batters could.
  Player().Against(1, 1).AB = 3;
  Player().Against(1, 1).H = 5;
  Estimate();
  // 30 / 3 x 2.7 + 20 = 47 in place of 100.
  EXPECT_EQ(Player().Pitching[1].BF, 47);
  EXPECT_EQ(Player().SeasonAgainst.AB, 47);
  EXPECT_GE(Player().Against(1, 1).AB, Player().Against(1, 1).H);
}

TEST_F(BatterSplitsTest, AThrowsLetterOfNeitherHandKeepsTheBattingHitShare) {
  // Bats matters to the rows against here: with no usable throwing hand, the hit share comes from
  // the batting side.
  Player().Bats = "S";
  Player().Throws = "X";
  Player().Pitching[1].BF = 100;
  Player().SeasonAgainst = {0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0, 0};
  Estimate();
  // Hits by the switch hitter's .264; strikeouts by the at-bat share .3.
  EXPECT_EQ(Player().Against(1, 1).H, 26);
  EXPECT_EQ(Player().Against(1, 1).K, 30);
}

TEST_F(BatterSplitsTest, ADivisionAByteRowCannotHoldKeepsBothRows) {
  Player().Bats = "R";
  Player().SeasonBatting.AB = 600;
  Player().BattingExtra[1].G = 150;
  // Home runs are held in a single byte, so no row can go above 255. Keeping both old values
  // preserves the sum of 500, which storing one half of the division would not.
  Player().Batting(1, 1).HR = 250;
  Player().Batting(1, 2).HR = 250;
  Estimate();
  // 500 x .328 gives 164 and 336: the right row cannot hold 336.
  EXPECT_EQ(Player().Batting(1, 1).HR, 250);
  EXPECT_EQ(Player().Batting(1, 2).HR, 250);
}

TEST_F(BatterSplitsTest, RunningTwiceGivesTheSameRows) {
  Player().Bats = "L";
  Player().Throws = "L";
  Player().SeasonBatting.AB = 500;
  Player().BattingExtra[1].G = 140;
  // Negative counters and 90 batters faced for 400 outs give the first run something to repair.
  // The second run then starts from repaired rows with the same sums and has to arrive at the same
  // division.
  Player().Batting(1, 1) = {-20, 3, 1, 8, 40, -4, 90, 30, 2, 1, 4, 5};
  Player().Batting(1, 2) = {520, 17, 4, 22, 110, 60, 20, 50, 6, 3, 1, 2};
  Player().Pitching[1] = {};
  Player().Pitching[1].Outs = 400;
  Player().Pitching[1].BF = 90;
  Player().SeasonAgainst = {0, 12, 3, 30, 140, 45, 100, 60, 4, 5, 6, 7};
  Estimate();
  const PlayerRecord once = Player();
  Estimate();
  // Comparing the encoded records covers the whole stored player, not just the split rows.
  EXPECT_EQ(store::EncodeRecord(Player()), store::EncodeRecord(once));
}

}  // namespace
}  // namespace zephra::ratings
