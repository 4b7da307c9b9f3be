/*
 * Checks how a career is reduced to one averaged peak line: a target of playing time, a value per
 * season, then the best seasons weighted until the target is met. The fixture builds a career
 * season by season, and the tests that average one call ValueCareer before AveragePeak on the same
 * peak_, which links the two steps. ValueCareer returns true for a player who is still active, so
 * those tests first assert that it is false. Era rows live in the store, outside the fixture, so
 * tests that depend on known rates write them beforehand.
 */
#include <gtest/gtest.h>

#include "store/eras_parks/era_tables.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

constexpr int kLast = 2025;

class SlicePeakTest : public SeasonToolTest {
 protected:
  SlicePeakTest() {
    person_.First = "Al";
    person_.Last = "Peak";
    person_.Bats = "L";
    person_.Throws = "R";
  }

  // A batter season of `pa` plate appearances: a tenth of them walks.
  void BatterSeason(int s, int pa, int hr = 10) {
    // With pa = 600 the line gets 60 walks, 540 at bats and 162 hits, so AB + BB gives back pa
    // exactly and the average is .300. Totals grows with each call, so calling twice for one
    // season counts it twice; tests that need another career length overwrite Totals afterwards.
    store::PlayerRecord& line = career_.Season(s);
    line.SeasonBatting.AB = static_cast<std::int16_t>(pa - pa / 10);
    line.SeasonBatting.BB = static_cast<std::int16_t>(pa / 10);
    line.SeasonBatting.H = static_cast<std::int16_t>(line.SeasonBatting.AB * 3 / 10);
    line.SeasonBatting.HR = static_cast<std::uint8_t>(hr);
    line.SeasonBatting.SH = 6;
    line.BattingExtra[1].G = 150;
    line.Fielding(6, 1).G = 150;
    career_.League[s] = 1;
    career_.Totals.PlateAppearances += pa;
  }

  // Era rows of every season alike for league 1.
  static void FlatEras() {
    // Identical rows keep differences between leagues and years out of the averaging, so the
    // expected hits and home runs can be read straight from the input.
    for (int s = 1876; s <= 2100; ++s) {
      store::EraRecord& era = store::EraTable(1, s);
      era.HitsRate = 250;
      era.WalkRate = 80;
      era.HomeRunRate = 20;
      era.DoublesRate = 45;
      era.TriplesRate = 7;
    }
  }

  PersonLine person_;
  CareerSeasons career_;
  SlicePeak peak_;
};

TEST_F(SlicePeakTest, TheTargetFollowsTheCareersLength) {
  CareerTotals batter;
  batter.PlateAppearances = 3000;
  // The batter's target is (0.75 + 0.25 x (6000 - PA) / 6000) x PA, so 3000 gives 0.875 x 3000 =
  // 2625. At 6000 the formula reaches 4500, and a career of 10000 stays at that figure.
  EXPECT_DOUBLE_EQ(CareerTarget(batter, 1990), 2625);
  batter.PlateAppearances = 10000;
  EXPECT_DOUBLE_EQ(CareerTarget(batter, 1990), 4500);

  CareerTotals reliever;
  reliever.Outs = 2700;  // 900 innings
  reliever.Games = 600;  // 1.5 innings a game
  // His 900 innings exceed the cap of 816, so the target is three quarters of the cap: 0.75 x 816
  // = 612.
  EXPECT_NEAR(PitcherInningsCap(reliever, 1990), 816, 1e-9);
  EXPECT_NEAR(CareerTarget(reliever, 1990), 612, 1e-9);

  CareerTotals starter;
  starter.Outs = 3 * 3000;
  starter.Games = 400;
  EXPECT_NEAR(PitcherInningsCap(starter, 1920), 2703, 1e-9);
  EXPECT_NEAR(PitcherInningsCap(starter, 1890), 2550 * 1.09 * 0.88, 1e-9);

  CareerTotals even;
  even.PlateAppearances = 300;
  even.Outs = 300;
  // Equal plate appearances and outs go to the pitcher's side. The 300 outs are 100 innings and
  // give a target of about 99; the batter's formula would give 296.25.
  EXPECT_NEAR(CareerTarget(even, 1990), (0.75 + 0.25 * 2450 / 2550.0) * 100, 1e-9) << "the pitcher rule";
}

TEST_F(SlicePeakTest, WeightsScalesAndSacrificeHits) {
  EXPECT_DOUBLE_EQ(BatterWeight(585, 0, 600), 1);
  // A season of 700 is larger than the whole target of 500, so its weight is the open share of the
  // target: (500 - 400) / 500 = 0.2. The 300 of the next case fit within the target and count in
  // full.
  EXPECT_DOUBLE_EQ(BatterWeight(500, 400, 700), 0.2);
  EXPECT_DOUBLE_EQ(BatterWeight(500, 100, 300), 1);
  EXPECT_DOUBLE_EQ(PitcherWeight(200, 0, 150), 1);
  EXPECT_DOUBLE_EQ(PitcherWeight(200, 150, 250), 0.25);
  EXPECT_DOUBLE_EQ(EarlyHitScale(1885), 0.94);
  EXPECT_DOUBLE_EQ(EarlyHitScale(1895), 0.96);
  EXPECT_DOUBLE_EQ(EarlyHitScale(1900), 1);
  // Before 1980 the scale drops by 0.0015 a year: 30 years give 1 - 0.045 = 0.955. The 1900 case
  // has a further factor of 0.7 on top.
  EXPECT_NEAR(PitchingScale(1950), 0.955, 1e-12);
  EXPECT_NEAR(PitchingScale(1900), (1 - 0.0015 * 80) * 0.7, 1e-12);
  EXPECT_DOUBLE_EQ(PitchingScale(1985), 1);
  EXPECT_EQ(SacrificeHitsFor(45, 8), 0);
  EXPECT_EQ(SacrificeHitsFor(35, 8), 1);
  EXPECT_EQ(SacrificeHitsFor(25, 8), 8);
  EXPECT_DOUBLE_EQ(EnvironmentFactor(200, 0), 1) << "a league without era data";
  EXPECT_DOUBLE_EQ(EnvironmentFactor(300, 250), 1.2);
}

TEST_F(SlicePeakTest, SeasonValuesOfBattersAndPitchers) {
  store::PlayerRecord pitcher;
  pitcher.Pitching[1].Outs = 600;
  pitcher.Pitching[1].ER = 60;
  // One out is added before dividing, so 600 outs count as 601 / 3 innings and zero outs could not
  // divide by zero. The earned run average is about 2.70, and the value about 55.4.
  EXPECT_NEAR(SeasonValue(pitcher), (11 - 60 * 9 / (601 / 3.0)) * 200 / 30, 1e-9);
  pitcher.SeasonBatting.HR = 10;
  EXPECT_EQ(SeasonValue(pitcher), 0) << "ten home runs at bat";
  store::PlayerRecord weak;
  weak.SeasonBatting.AB = 10;
  // Ten hitless at bats still give a small positive value, which sets a season played apart from
  // an empty record with its 0.
  EXPECT_DOUBLE_EQ(SeasonValue(weak), 0.015);
  EXPECT_EQ(SeasonValue(store::PlayerRecord{}), 0);
}

TEST_F(SlicePeakTest, APositiveValueInTheLastSeasonKeepsHimActive) {
  BatterSeason(2010, 600);
  BatterSeason(kLast, 200);
  EXPECT_TRUE(ValueCareer(career_, kLast, peak_));
  career_.Season(kLast) = store::PlayerRecord{};
  EXPECT_FALSE(ValueCareer(career_, kLast, peak_));
}

TEST_F(SlicePeakTest, OneSeasonOfSixHundredIsTakenWhole) {
  FlatEras();
  BatterSeason(1990, 600, 45);
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_DOUBLE_EQ(peak_.Target, 585);
  EXPECT_DOUBLE_EQ(peak_.Weight[1990], 1);
  EXPECT_DOUBLE_EQ(peak_.Taken, 600);
  const store::PlayerRecord& slice = peak_.Slice;
  EXPECT_EQ(slice.Season, 1990);
  EXPECT_EQ(slice.League, 1);
  EXPECT_EQ(slice.SeasonBatting.AB, 540);
  EXPECT_EQ(slice.SeasonBatting.H, 162);
  EXPECT_EQ(slice.SeasonBatting.HR, 45);
  EXPECT_EQ(slice.SeasonBatting.SH, 0) << "45 home runs";
  EXPECT_EQ(slice.Fielding(6, 1).G, 150);
  EXPECT_EQ(slice.LastName.Str(), "Peak");
  EXPECT_EQ(slice.ShortName.Str(), "Peak");
  EXPECT_EQ(slice.Bats.Str(), "L");
}

TEST_F(SlicePeakTest, TheBestSeasonsAreTakenUntilTheTargetAndAveraged) {
  FlatEras();
  BatterSeason(1960, 400);
  BatterSeason(1961, 700);
  BatterSeason(1962, 400);
  career_.Season(1960).SeasonBatting.H = 150;  // the best season
  career_.Season(1962).SeasonBatting.H = 60;   // the worst
  career_.Totals.PlateAppearances = 1500;
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_EQ(peak_.Best, 1960);
  // The target is 0.9375 x 1500 = 1406.25. The two better seasons bring 1100, so the third is
  // needed as well and is taken whole, ending at 1500, above the target.
  EXPECT_NEAR(peak_.Target, (0.75 + 0.25 * 4500 / 6000) * 1500, 1e-9);
  for (const int s : {1960, 1961, 1962}) {
    EXPECT_TRUE(peak_.Picked[s]) << s;
    EXPECT_DOUBLE_EQ(peak_.Weight[s], 1) << "no season is above the whole target";
  }
  EXPECT_DOUBLE_EQ(peak_.Taken, 1500);
  EXPECT_NEAR(peak_.TotalYear, (1960 * peak_.Weight[1960] + 1961 * peak_.Weight[1961] + 1962 * peak_.Weight[1962]) /
                                   peak_.WeightSum,
              1e-9);
}

TEST_F(SlicePeakTest, ASeasonAboveTheWholeTargetIsTakenInPart) {
  FlatEras();
  BatterSeason(1970, 400);
  BatterSeason(1971, 700);
  career_.Season(1970).SeasonBatting.H = 160;  // the best season
  career_.Totals.PlateAppearances = 600;       // a target of 585
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_DOUBLE_EQ(peak_.Target, 585);
  EXPECT_DOUBLE_EQ(peak_.Weight[1970], 1);
  // The first season leaves 185 of 585 open. The share is divided by the target and not by the
  // season's 700, so about 221 plate appearances are added and Taken ends near 621.
  EXPECT_DOUBLE_EQ(peak_.Weight[1971], (585 - 400) / 585.0);
  EXPECT_DOUBLE_EQ(peak_.Taken, 400 + 700 * (585 - 400) / 585.0);
  EXPECT_DOUBLE_EQ(peak_.WeightSum, 1 + (585 - 400) / 585.0);
}

TEST_F(SlicePeakTest, ALeagueWithoutEraDataKeepsTheSeasonAndTheLine) {
  // The era table outlives a single test, so the rows of league 4 are cleared explicitly. Without
  // rates the hits and walks must come through unscaled.
  for (int s = 1876; s <= 2100; ++s) store::EraTable(4, s) = store::EraRecord{};
  BatterSeason(1960, 600);
  career_.League[1960] = 4;
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_EQ(peak_.Slice.Season, 1960);
  EXPECT_EQ(peak_.Slice.League, 4);
  EXPECT_EQ(peak_.Slice.SeasonBatting.H, 162);
  EXPECT_EQ(peak_.Slice.SeasonBatting.BB, 60);
}

TEST_F(SlicePeakTest, TheSeasonMovesWhenTheLeaguesScoringJumpsBesideIt) {
  FlatEras();
  store::EraTable(1, 1961).HitsRate = 270;  // a jump of 20 after 1960
  BatterSeason(1959, 300);
  BatterSeason(1960, 600);
  BatterSeason(1961, 600);
  // The poor 1959 makes 1961 the more valuable neighbour. All three seasons are still needed for
  // the target of 1406.25, and with equal weights their mean year is 1960.
  career_.Season(1959).SeasonBatting.H = 30;
  career_.Totals.PlateAppearances = 1500;
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_EQ(static_cast<int>(peak_.TotalYear + 0.5), 1960);
  EXPECT_EQ(peak_.Slice.Season, 1961) << "toward the neighbour of more value";
}

TEST_F(SlicePeakTest, ARelieverLosesHisStartingSeasons) {
  FlatEras();
  for (int s = 1980; s <= 1989; ++s) {
    store::PitchingStatLine& p = career_.Season(s).Pitching[1];
    p.G = 60;
    p.GS = s == 1980 ? 40 : 4;
    p.Sv = 30;
    p.Outs = 300;
    p.ER = 30;
    career_.League[s] = 1;
  }
  // These are the sums of the ten seasons: 3000 outs, 600 games, 40 + 9 x 4 = 76 starts and 300
  // saves. They are written by hand because the loop fills seasons without touching Totals.
  career_.Totals = {0, 3000, 600, 76, 300, 0};
  career_.Season(1980).Pitching[1].ER = 5;  // his best season, as a starter
  ASSERT_FALSE(ValueCareer(career_, kLast, peak_));
  AveragePeak(career_, person_, peak_);
  EXPECT_TRUE(peak_.Reliever);
  EXPECT_FALSE(peak_.Starter);
  // Best keeps pointing at 1980 even though that season's value is then set to 0 and it is not
  // picked.
  EXPECT_EQ(peak_.Best, 1980);
  EXPECT_EQ(peak_.Value[1980], 0);
  EXPECT_FALSE(peak_.Picked[1980]);
  EXPECT_EQ(peak_.Slice.Pitching[1].GS, 4) << "the starts of his relief seasons";
}

}  // namespace
}  // namespace zephra::tools::data
