/*
 * Feeds pitcher workloads and game days to the pitch count estimate and checks the count and the
 * flags it returns. Two builders supply a sound starter and a sound reliever, and a test changes
 * just the fields its case is about, so a difference in the result can be traced to them. Exact
 * counts depend on many factors, so most worked cases give a range, while fixed counts and the
 * tired pitcher's count are compared exactly. The functions take all they need as arguments, and
 * no tables have to be loaded.
 */
#include <gtest/gtest.h>

#include "store/formulas/fatigue/pitch_count_formula.h"

namespace zephra::store {
namespace {

// 850 batters over 32 starts are 26.6 a start, about 101 pitches at 3.8 each, which is why the
// rested cases expect 95 to 120.
PitcherWorkload Starter() {
  PitcherWorkload p;
  p.Season = 2015;
  p.League = 2;
  p.G = 32;
  p.GS = 32;
  p.CG = 2;
  p.BF = 850;
  p.Outs = 600;
  p.WalksAllowed = 50;
  p.StrikeoutsPitched = 180;
  p.G2 = 20;
  p.GS2 = 20;
  p.Outs2 = 370;
  p.SeasonGames = 162;
  p.PitchesPerBatter = 3.8;
  return p;
}

PitcherWorkload Reliever() {
  PitcherWorkload p;
  p.Season = 2015;
  p.League = 2;
  p.G = 70;
  p.BF = 300;
  p.Outs = 210;
  p.G2 = 30;
  p.Outs2 = 90;
  p.SeasonGames = 162;
  p.PitchesPerBatter = 3.9;
  return p;
}

FatigueDay LeagueDay(int teamGames) {
  FatigueDay day;
  day.GameInProgress = true;
  day.TeamGamesPlayed = teamGames;
  day.EraSeasonGames = 162;
  return day;
}

TEST(PitchCountFormulaTest, WorkedCases) {
  struct Case {
    const char* name;
    PitcherWorkload pitcher;
    FatigueDay day;
    int low, high;
  };
  PitcherWorkload tiredStarter = Starter();
  tiredStarter.CG = 0;
  tiredStarter.Outs = 624;
  // The index is the number of days back: entry 1 is yesterday, entry 2 the day before.
  tiredStarter.RecentPitches = {0, 0, 95, 0, 0};
  PitcherWorkload tiredReliever = Reliever();
  tiredReliever.RecentPitches = {0, 20, 15, 25, 0};
  PitcherWorkload restedStarter = Starter();
  PitcherWorkload adjusted = Starter();
  adjusted.EpcAdjustment = 1;
  PitcherWorkload restedReliever = Reliever();
  PitcherWorkload permanentUp = Starter();
  permanentUp.PermanentEPC = 73;
  PitcherWorkload permanentDown = Starter();
  permanentDown.PermanentEPC = 72;
  // A permanent count goes to the nearest five, 72 to 70 and 73 to 75, unlike RoundUpToFive. The
  // 100 pitches of yesterday show that it also overrides the need for rest.
  permanentDown.RecentPitches = {0, 100, 0, 0, 0};
  FatigueDay exhibition = LeagueDay(100);
  // Outside league games rest doesn't count, so the same tired starter gets a rested starter's
  // range.
  exhibition.LeagueGame = false;
  const Case cases[] = {
      // Threw 95 two days ago and is not today's starter: must rest.
      {"starter two days after a start", tiredStarter, LeagueDay(100), 0, 0},
      // 70 real games, pitched on each of the last three days: rest allowance 2.53 days.
      {"reliever after three days in a row", tiredReliever, LeagueDay(70), 0, 0},
      {"rested starter", restedStarter, LeagueDay(100), 95, 120},
      {"rested starter told to throw less", adjusted, LeagueDay(100), 90, 115},
      {"rested reliever", restedReliever, LeagueDay(70), 20, 60},
      {"permanent count 73", permanentUp, LeagueDay(100), 75, 75},
      {"permanent count 72", permanentDown, LeagueDay(100), 70, 70},
      {"tired starter in an exhibition", tiredStarter, exhibition, 95, 120},
  };
  for (const Case& c : cases) {
    const int epc = EstimatePitchCount(c.pitcher, c.day).EstimatedPitchCount;
    EXPECT_GE(epc, c.low) << c.name;
    EXPECT_LE(epc, c.high) << c.name;
    EXPECT_EQ(epc % 5, 0) << c.name;
  }
  // Fifteen fewer, but never below 0.9 of his full count.
  const int full = EstimatePitchCount(Starter(), LeagueDay(100)).EstimatedPitchCount;
  const int less = EstimatePitchCount(adjusted, LeagueDay(100)).EstimatedPitchCount;
  EXPECT_LT(less, full);
  // With a full count of 105, 0.9 x 105 = 94.5 goes up to 95, and the bound is 90; the 5 taken off
  // leaves room for rounding.
  EXPECT_GE(less, RoundUpToFive(0.9 * full) - 5);
}

TEST(PitchCountFormulaTest, ScheduledStarterGetsHisFullCount) {
  PitcherWorkload p = Starter();
  p.RecentPitches = {0, 0, 5, 20, 0};
  FatigueDay day = LeagueDay(100);
  const int resting = EstimatePitchCount(p, day).EstimatedPitchCount;
  // Being scheduled is the one change between the two calls, so it alone lifts the count from 0 to
  // a full start.
  p.ScheduledStarter = true;
  const int starting = EstimatePitchCount(p, day).EstimatedPitchCount;
  EXPECT_EQ(resting, 0);
  EXPECT_GE(starting, 95);
}

TEST(PitchCountFormulaTest, UsageFlagsAndStartsRepair) {
  PitcherWorkload p = Starter();
  p.TargetInnings = 100;
  p.TargetGames = 30;
  // 310 outs are 103.3 innings, over the target of 100. The 300 outs below are exactly 100
  // innings, and reaching the target isn't yet overuse.
  p.Outs2 = 310;
  EXPECT_TRUE(EstimatePitchCount(p, LeagueDay(100)).OverUsed);
  p.Outs2 = 300;
  EXPECT_FALSE(EstimatePitchCount(p, LeagueDay(100)).OverUsed);
  FatigueDay playoff = LeagueDay(100);
  playoff.PlayoffGame = true;
  // Back to the outs that raised the flag above, so it is the playoff game that keeps it down.
  p.Outs2 = 310;
  EXPECT_FALSE(EstimatePitchCount(p, playoff).OverUsed);

  PitcherWorkload damaged = Starter();
  // More starts than the 32 games is impossible and sets off the repair.
  damaged.GS = 40;
  EXPECT_TRUE(EstimatePitchCount(damaged, LeagueDay(100)).StartsRepaired);
  EXPECT_FALSE(EstimatePitchCount(Starter(), LeagueDay(100)).StartsRepaired);
}

TEST(PitchCountFormulaTest, EraCeilingHoldsWithAlternateReality) {
  PitcherWorkload workhorse = Starter();
  workhorse.Season = 1975;
  workhorse.G = 40;
  workhorse.GS = 40;
  workhorse.CG = 20;
  // 1300 batters in 40 starts at 3.8 pitches come to 123.5 a start, before any allowance for his
  // 20 complete games; the count must still stop at 140.
  workhorse.BF = 1300;
  workhorse.Outs = 960;
  workhorse.G2 = 0;
  FatigueDay day = LeagueDay(0);
  day.AlternateReality = true;
  const int epc = EstimatePitchCount(workhorse, day).EstimatedPitchCount;
  EXPECT_LE(epc, 140);
  EXPECT_GE(epc, 120);
}

TEST(PitchCountFormulaTest, TiredPitcherCounts) {
  struct Case {
    std::array<int, 5> recent;
    int count;
  };
  // 850 batters over 32 starts at 3.8 pitches: 26.6 x 3.8 x 1.15 x 0.75 = 87.1, up to 90.
  const Case cases[] = {
      {{0, 80, 0, 0, 0}, 20},   // capped at 15 after yesterday's work, then the floor of 20
      {{0, 0, 0, 0, 0}, 90},
      {{0, 0, 40, 0, 0}, 45},   // halved once, at most 60
      {{0, 0, 0, 30, 0}, 60},
  };
  for (const Case& c : cases) {
    PitcherWorkload p = Starter();
    p.RecentPitches = c.recent;
    // Halving 90 gives the 45 for work two days ago; work three days ago only brings the cap of
    // 60.
    EXPECT_EQ(TiredPitcherCount(p), c.count) << c.recent[1] << " " << c.recent[2] << " " << c.recent[3];
  }
  EXPECT_EQ(RoundUpToFive(87.1), 90);
  EXPECT_EQ(RoundUpToFive(85), 85);
  EXPECT_EQ(RoundUpToFive(0), 0);
}

}  // namespace
}  // namespace zephra::store
