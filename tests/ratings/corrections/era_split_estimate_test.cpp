/*
 * Checks how EstimateBatterSplitsByEra divides a player's season totals into a row against
 * left-handers and one against right-handers. BatterEraShares gives the left row's share from
 * season, batting hand and at-bats per game, and the right row takes the rest. The split rows are
 * then rated for power against a league rate from the era tables. The player worked on is side 1,
 * slot 1, whatever the cursors say.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class EraSplitEstimateTest : public test::StoreTest {
 protected:
  PlayerRecord& Player() { return store::Sides().SidePlayers(1, 1); }

  // League 1 of 2000, the row every league-5 player is rated against.
  void SetLeagueSlugging2000(double hitsRate) { store::EraTable(1, 2000).HitsRate = hitsRate; }
};

struct EraSharesCase {
  int season;
  std::string bats;
  double atBatsPerGame;
  double atBats;
  double hits;
};

// Fewer at-bats per game lower a left-hander's shares: in 1876 his at-bat share is .155 at 3.55,
// .15 at 3.2 and .13 at 1.5. The results come from floating-point sums, hence the tolerance.
// Writing 141.0 keeps the first case from becoming the whole number 3.
TEST(BatterEraSharesTest, SharesMoveWithTheSeasonAndAreRaisedBeforeTheBands) {
  const std::vector<EraSharesCase> cases = {
      {1920, "R", 500 / 141.0, .2905, .3035}, {1876, "L", 3.55, .155, .142},  {1876, "L", 3.2, .15, .137},
      {1876, "R", 3.2, .2195, .2325},         {1920, "S", 3.55, .2, .204},    {2003, "S", 1.0, .472, .476},
      {1948, "B", 3.2, .2245, .2285},         {1969, "L", 3.2, .289, .276},   {2003, "R", 3.2, .41, .423},
      {1876, "L", 1.5, .13, .112},
  };
  for (const EraSharesCase& c : cases) {
    const SplitShares shares = BatterEraShares(c.season, c.bats, c.atBatsPerGame);
    EXPECT_NEAR(shares.AtBats, c.atBats, 1e-12) << c.season << " " << c.bats << " " << c.atBatsPerGame;
    EXPECT_NEAR(shares.Hits, c.hits, 1e-12) << c.season << " " << c.bats << " " << c.atBatsPerGame;
  }
}

// Left at-bats are 500 * .2905 = 145.25, stored as 145, and the right row gets 500 - 145 = 355.
// Hits go the same way: 130 * .3035 = 39.455 gives 39 and 91. Intentional walks are not divided;
// the rows keep their 4 and 0 despite a total of 9.
TEST_F(EraSplitEstimateTest, BattingRowsAreDividedFromTheTotals) {
  Player().Season = 1920;
  Player().Bats = "R";
  Player().League = 5;
  Player().SeasonBatting.AB = 500;
  Player().SeasonBatting.H = 130;
  Player().SeasonBatting.IBB = 9;
  Player().BattingExtra[1].G = 140;
  // Whatever the rows held before is not summed.
  Player().Batting(1, 1).AB = -40;
  Player().Batting(1, 2).H = 900;
  Player().Batting(1, 1).IBB = 4;
  EstimateBatterSplitsByEra();
  EXPECT_EQ(Player().Batting(1, 1).AB, 145);
  EXPECT_EQ(Player().Batting(1, 2).AB, 355);
  EXPECT_EQ(Player().Batting(1, 1).H, 39);
  EXPECT_EQ(Player().Batting(1, 2).H, 91);
  EXPECT_EQ(Player().Batting(1, 1).IBB, 4);
  EXPECT_EQ(Player().Batting(1, 2).IBB, 0);
}

struct AgainstCase {
  std::string name;
  int outs, battersFaced, hits, walks;
  int battersFacedAfter, atBatsAgainst, abLeft, abRight;
};

// With no batters faced, 30 outs yield an estimate of 27. At-bats against are batters faced less
// walks, 100 - 40 = 60 in the last case, even though that is below his 120 hits. The right row is
// again the total less the left row, 60 - 20 = 40.
TEST_F(EraSplitEstimateTest, BattersFacedIsEstimatedOnlyWhenThereIsNone) {
  const std::vector<AgainstCase> cases = {
      {"none faced, 30 outs", 30, 0, 0, 0, 27, 27, 9, 18},
      {"nothing at all", 0, 0, 0, 0, 0, 0, 0, 0},
      // Fewer than his hits and walks, yet not re-estimated here.
      {"too few faced", 300, 100, 120, 40, 100, 60, 20, 40},
  };
  for (const AgainstCase& c : cases) {
    Player() = PlayerRecord{};
    Player().Season = 2003;
    Player().Throws = "R";
    Player().Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    Player().Pitching[1].BF = static_cast<std::int16_t>(c.battersFaced);
    Player().SeasonAgainst.H = static_cast<std::int16_t>(c.hits);
    Player().SeasonAgainst.BB = static_cast<std::int16_t>(c.walks);
    EstimateBatterSplitsByEra();
    EXPECT_EQ(Player().Pitching[1].BF, c.battersFacedAfter) << c.name;
    EXPECT_EQ(Player().SeasonAgainst.AB, c.atBatsAgainst) << c.name;
    EXPECT_EQ(Player().Against(1, 1).AB, c.abLeft) << c.name;
    EXPECT_EQ(Player().Against(1, 2).AB, c.abRight) << c.name;
  }
}

TEST_F(EraSplitEstimateTest, AnOtherThrowsLetterKeepsTheBaseAndTheBattingHitShare) {
  Player().Season = 2003;
  Player().Bats = "S";
  Player().Throws = "X";
  // Fractions are cut, not rounded: 100 * .476 = 47.6 is stored as 47, and 101 * .33 = 33.33 as
  // 33.
  Player().SeasonAgainst.H = 100;
  Player().Pitching[1].BF = 101;
  EstimateBatterSplitsByEra();
  // Batting hit share .476; at-bat share the pitching base .33.
  EXPECT_EQ(Player().Against(1, 1).H, 47);
  EXPECT_EQ(Player().Against(1, 1).AB, 33);
}

struct PowerCase {
  int atBats;
  int singles;
  int power;
};

// The hits are all singles, so slugging equals hits per at-bat. 400 in 1000 matches the league
// rate of 400 and rates 5. For 500, the left row holds 102 hits in 200 at-bats (.510) and the
// right 398 in 800 (.4975), and both rate 8. Without at-bats the old 7 is replaced by 0.
TEST_F(EraSplitEstimateTest, PowerIsRatedAgainstTheLeagueSlugging) {
  SetLeagueSlugging2000(400);
  // A switch hitter of 1920: the rows take 20% of the at-bats and 20.4% of
  // the hits, so each hand slugs close to his total.
  const std::vector<PowerCase> cases = {{1000, 500, 8}, {1000, 300, 3}, {1000, 400, 5}, {1000, 600, 10}, {0, 0, 0}};
  for (const PowerCase& c : cases) {
    Player() = PlayerRecord{};
    Player().Season = 1920;
    Player().Bats = "S";
    Player().League = 5;
    Player().Power[1] = 7;
    Player().Power[2] = 7;
    Player().SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    Player().SeasonBatting.H = static_cast<std::int16_t>(c.singles);
    EstimateBatterSplitsByEra();
    EXPECT_EQ(Player().Power[1], c.power) << c.singles << " of " << c.atBats;
    EXPECT_EQ(Player().Power[2], c.power) << c.singles << " of " << c.atBats;
  }
  EXPECT_EQ(store::Eras().EraLeague, 1);
  EXPECT_EQ(store::Cursor().StatSet, 1);
}

// The cursors point at another player whose 100 hits in 100 at-bats would rate far above 5. Side
// and slot are as before afterwards, but StatSet is left at 1, not at its earlier 3, so a caller
// that needs it must set it again.
TEST_F(EraSplitEstimateTest, TheScratchPlayerIsRatedWhateverTheCursors) {
  SetLeagueSlugging2000(400);
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = 9;
  store::Cursor().StatSet = 3;
  store::Sides().SidePlayers(2, 9).SeasonBatting.AB = 100;
  store::Sides().SidePlayers(2, 9).SeasonBatting.H = 100;
  Player().Bats = "S";
  Player().Season = 1920;
  Player().League = 5;
  Player().SeasonBatting.AB = 1000;
  Player().SeasonBatting.H = 400;
  EstimateBatterSplitsByEra();
  EXPECT_EQ(Player().Power[1], 5);
  EXPECT_EQ(Player().Power[2], 5);
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
  EXPECT_EQ(store::Cursor().PlayerSlot, 9);
  EXPECT_EQ(store::Cursor().StatSet, 1);
}

// The same 400 hits rate 10 here, not 5, because they are measured against this row's 250.
TEST_F(EraSplitEstimateTest, AnEraRowOfOwnLeagueAndSeasonIsUsedWhenThereIsOne) {
  store::EraTable(2, 1925).HitsRate = 250;
  Player().Bats = "S";
  Player().Season = 1925;
  Player().League = 2;
  Player().SeasonBatting.AB = 1000;
  Player().SeasonBatting.H = 400;
  EstimateBatterSplitsByEra();
  EXPECT_EQ(Player().Power[1], 10);
  EXPECT_EQ(store::Eras().EraLeague, 2);
}

// No era rate is set, so there is nothing to measure against and the old ratings stay. This
// differs from a player without at-bats, whose ratings become 0 when the rate is known.
TEST_F(EraSplitEstimateTest, AnEraRowWithoutRatesKeepsThePowerRatings) {
  Player().Bats = "S";
  Player().Season = 1920;
  Player().League = 5;
  Player().Power[1] = 6;
  Player().Power[2] = 4;
  Player().SeasonBatting.AB = 1000;
  Player().SeasonBatting.H = 400;
  EstimateBatterSplitsByEra();
  EXPECT_EQ(Player().Power[1], 6);
  EXPECT_EQ(Player().Power[2], 4);
  // The rows are still estimated.
  EXPECT_EQ(Player().Batting(1, 1).AB, 200);
}

}  // namespace
}  // namespace zephra::ratings
