/*
 * Checks how a pitcher's season totals are turned into two rows against batters, and how missing
 * batters faced and earned runs are estimated first. PitcherSeasonShares gives the first row's
 * part of at-bats and hits from season and throwing hand; EstimatePitcherSplits applies it to the
 * league player at the cursor. The second row takes the remainder, so the two rows add up to the
 * total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class PitcherSplitsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::PlayerTables().Players.resize(3);
    store::PlayerTables().LeaguePlayerCount = 3;
  }
  PlayerRecord& Player() { return store::PlayerTables().LeaguePlayers(2); }
  // EstimatePitcherSplits has no parameter, so the cursor must point at the slot that Player()
  // returns.
  void Estimate() {
    store::Cursor().PlayerSlot = 2;
    EstimatePitcherSplits();
  }
};

struct SeasonSharesCase {
  int season;
  std::string throws;
  double atBats;
  double hits;
};

// The at-bat share falls by .0005 a season: from .3735 in 1876 to .3515 in 1920 is 44 * .0005 =
// .022. Seasons outside 1876 to 2100 use the nearer end, as 1800 and 2500 show. In 2003 the base
// is .33, less .02 for "L" and plus .01 for "R"; the hit share is the at-bat share less .025 for
// "L" and plus .01 for "R". Another hand gets the base and a hit share of 0.
TEST(PitcherSeasonSharesTest, SharesMoveWithTheSeason) {
  const std::vector<SeasonSharesCase> cases = {
      {1876, "L", .3735, .3485}, {1876, "R", .4035, .4135}, {1920, "L", .3515, .3265}, {1920, "R", .3815, .3915},
      {1969, "L", .327, .302},   {1969, "R", .357, .367},   {2003, "L", .31, .285},    {2003, "R", .34, .35},
      {2100, "L", .2615, .2365}, {2100, "R", .2915, .3015}, {2003, "S", .33, 0},       {1800, "R", .4035, .4135},
      {2500, "L", .2615, .2365},
  };
  for (const SeasonSharesCase& c : cases) {
    const SplitShares shares = PitcherSeasonShares(c.season, c.throws, 0);
    EXPECT_NEAR(shares.AtBats, c.atBats, 1e-12) << c.season << c.throws;
    EXPECT_NEAR(shares.Hits, c.hits, 1e-12) << c.season << c.throws;
  }
}

struct PitcherCase {
  std::string name;
  int season;
  std::string throws;
  int outs, battersFaced, hits, walks;
  int battersFacedAfter, atBats, abLeft, abRight, hLeft, hRight;
};

TEST_F(PitcherSplitsTest, RowsAgainstFollowHandAndSeason) {
  // Fractions are dropped: 720 * .34 = 244.8 gives 244, leaving 476. In the 2003 left-hander's row
  // 200 * .285 would be 57 on paper, but the floating-point product lies just below it and gives
  // 56. Without batters faced they are .9 * outs + hits + walks = 27 + 30 + 12 = 69, and taking
  // off the walks leaves 57 at-bats.
  const std::vector<PitcherCase> cases = {
      {"right-hander of 2003", 2003, "R", 540, 720, 180, 0, 720, 720, 244, 476, 63, 117},
      {"left-hander of 1920", 1920, "L", 300, 500, 120, 0, 500, 500, 175, 325, 39, 81},
      {"left-hander of 2003", 2003, "L", 400, 800, 200, 0, 800, 800, 248, 552, 56, 144},
      {"plausible batters faced", 2003, "R", 600, 900, 200, 0, 900, 900, 306, 594, 70, 130},
      {"no batters faced", 2003, "R", 30, 0, 30, 12, 69, 57, 19, 38, 10, 20},
  };
  for (const PitcherCase& c : cases) {
    Player() = PlayerRecord{};
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Throws = c.throws;
    Player().Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    Player().Pitching[1].BF = static_cast<std::int16_t>(c.battersFaced);
    Player().SeasonAgainst.H = static_cast<std::int16_t>(c.hits);
    Player().SeasonAgainst.BB = static_cast<std::int16_t>(c.walks);
    Estimate();
    EXPECT_EQ(Player().Pitching[1].BF, c.battersFacedAfter) << c.name;
    EXPECT_EQ(Player().SeasonAgainst.AB, c.atBats) << c.name;
    EXPECT_EQ(Player().Against(1, 1).AB, c.abLeft) << c.name;
    EXPECT_EQ(Player().Against(1, 2).AB, c.abRight) << c.name;
    EXPECT_EQ(Player().Against(1, 1).H, c.hLeft) << c.name;
    EXPECT_EQ(Player().Against(1, 2).H, c.hRight) << c.name;
  }
}

TEST_F(PitcherSplitsTest, MissingEarnedRunsComeFromTheRuns) {
  // Columns are runs, earned runs before and earned runs after. Missing earned runs become the
  // runs less one, from 3 runs up; 2 runs leave them at 0, and a count already present is kept.
  const std::vector<std::vector<int>> cases = {{10, 0, 9}, {3, 0, 2}, {2, 0, 0}, {10, 4, 4}};
  for (const std::vector<int>& c : cases) {
    Player() = PlayerRecord{};
    Player().Throws = "R";
    Player().Season = 2003;
    Player().Pitching[1].R = static_cast<std::int16_t>(c[0]);
    Player().Pitching[1].ER = static_cast<std::int16_t>(c[1]);
    Estimate();
    EXPECT_EQ(Player().Pitching[1].ER, c[2]) << c[0] << " runs, " << c[1] << " earned";
  }
}

TEST_F(PitcherSplitsTest, AResultThatDoesNotFitLeavesItsFieldAndTheRestGoesOn) {
  Player().Season = 2003;
  Player().Throws = "R";
  Player().Pitching[1].Outs = 30000;
  Player().Pitching[1].R = 20;
  // A start value other than 0 makes it visible that the at-bats were left alone and not
  // overwritten with zero.
  Player().SeasonAgainst.AB = 5;
  Player().SeasonAgainst.H = 30000;
  Estimate();
  // 27000 + 30000 batters faced fit no 16-bit field: the batters faced and
  // the at-bats against stay, and the rows and earned runs still follow.
  EXPECT_EQ(Player().Pitching[1].BF, 0);
  EXPECT_EQ(Player().SeasonAgainst.AB, 5);
  EXPECT_EQ(Player().Against(1, 1).AB + Player().Against(1, 2).AB, 5);
  EXPECT_EQ(Player().Against(1, 1).H + Player().Against(1, 2).H, 30000);
  EXPECT_EQ(Player().Pitching[1].ER, 19);
}

}  // namespace
}  // namespace zephra::ratings
