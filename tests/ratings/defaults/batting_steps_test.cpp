/*
 * Checks the default steps for base running, steal jump, batter ground-fly type, batting type,
 * hit-and-run and durability. Each test fills a fresh player from a table of cases, passes him
 * through one step with Rated and compares the rating that step stores. League averages come from
 * the era record of a league and season, which a test sets before rating where its cases depend on
 * them. Steal jump and ground-fly type are stored with 100 added, so 100 stands for 0, while the
 * other ratings are stored plain.
 */
#include <gtest/gtest.h>

#include "ratings/defaults/default_rating_steps.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

using store::BattingStatLine;

class BattingStepsTest : public test::RatingStepTest {};

TEST_F(BattingStepsTest, BaseRunningFromStealsAndTriplesPerTimeOnBase) {
  struct Case {
    const char* name;
    int season, hits, walks, steals, caught, triples, doubles, secondBase, shortstop;
    int rating;
  };
  // The 150 hits and 49 walks count as 200 times on base because one is added. The season rules
  // overlap: 1884 also falls under the limits of 1900 and 1920. Clearing runs before the
  // infielder's extra point is decided: 6 + 5 games earn it, while 201 at second become 0 and the
  // 5 left at short do not.
  const Case cases[] = {
      {"10 times on base: 1 / 46 > 0.015", 2000, 5, 5, 0, 0, 0, 0, 0, 0, 4},
      {"nothing at all: 1 / 36", 2000, 0, 0, 0, 0, 0, 0, 0, 0, 4},
      {"no steals in 200 times on base", 2000, 150, 49, 0, 0, 0, 0, 0, 0, 1},
      {"40 steals, 10 caught, 5 triples in 200", 2000, 150, 49, 40, 10, 5, 0, 0, 0, 9},
      {"a middle infielder gets one more", 2000, 150, 49, 0, 0, 0, 0, 6, 5, 2},
      {"second-base games above 200 are cleared first", 2000, 150, 49, 0, 0, 0, 0, 201, 5, 1},
      {"before 1900 doubles and three times the triples count", 1899, 150, 49, 0, 0, 5, 10, 0, 0, 5},
      {"up to 1920 half the rate", 1920, 150, 49, 40, 10, 5, 0, 0, 0, 7},
      {"up to 1884 the rating counts 1.35 times", 1884, 150, 49, 40, 10, 5, 0, 0, 0, 9},
      {"never above 10", 1884, 150, 49, 80, 0, 5, 0, 0, 0, 10},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.Season = static_cast<std::int16_t>(c.season);
    p.SeasonBatting.H = static_cast<std::int16_t>(c.hits);
    p.SeasonBatting.BB = static_cast<std::int16_t>(c.walks);
    p.SeasonBatting.Triples = static_cast<std::uint8_t>(c.triples);
    p.SeasonBatting.Doubles = static_cast<std::uint8_t>(c.doubles);
    p.BattingExtra[1].SB = static_cast<std::uint8_t>(c.steals);
    p.BattingExtra[1].CS = static_cast<std::uint8_t>(c.caught);
    p.Fielding(4, 1).G = static_cast<std::uint8_t>(c.secondBase);
    p.Fielding(6, 1).G = static_cast<std::uint8_t>(c.shortstop);
    const store::PlayerRecord rated = Rated(p, DefaultBaseRunningRatings);
    EXPECT_EQ(rated.BaseRun, c.rating) << c.name;
    EXPECT_LE(rated.Fielding(4, 1).G, 200) << c.name;
  }
}

TEST_F(BattingStepsTest, StealJumpFromAttemptsPerTimeOnFirst) {
  struct Case {
    const char* name;
    BattingStatLine totals;
    int steals, caught;
    int stored;
  };
  const BattingStatLine regular{.AB = 500, .H = 150, .BB = 49};  // 200 times on first
  // Designators must follow the member order of BattingStatLine, so HR stands before H. A man
  // never caught has his attempts counted 1.5 times: 30 become 45 and give 7, while 20 + 10 = 30
  // attempts give 4. Counts out of range end at 100, just like no attempts.
  const Case cases[] = {
      {"no attempts", regular, 0, 0, 100},
      {"30 steals and never caught count 45 attempts", regular, 30, 0, 107},
      {"20 steals, 10 caught", regular, 20, 10, 104},
      {"2 attempts are capped at 4", BattingStatLine{.AB = 5, .H = 1}, 1, 1, 104},
      {"4 attempts at 5", BattingStatLine{.AB = 5, .H = 1}, 2, 2, 105},
      {"6 attempts at 6", BattingStatLine{.AB = 5, .H = 1}, 3, 3, 106},
      {"at most 10", BattingStatLine{.AB = 50, .H = 10}, 60, 10, 110},
      {"hits above 400 are no data", BattingStatLine{.AB = 600, .H = 401}, 60, 10, 100},
      {"home runs above 110 are no data", BattingStatLine{.AB = 600, .HR = 111, .H = 200}, 60, 10, 100},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.SeasonBatting = c.totals;
    p.BattingExtra[1].SB = static_cast<std::uint8_t>(c.steals);
    p.BattingExtra[1].CS = static_cast<std::uint8_t>(c.caught);
    EXPECT_EQ(Rated(p, DefaultStealJumpRatings).SBJump, c.stored) << c.name;
  }
}

TEST_F(BattingStepsTest, BatterGroundFlyFromHomeRunsPerHitAgainstTheLeague) {
  store::EraRecord& era = Era(1, 2000);
  era.HitsRate = 250;
  era.HomeRunRate = 25;  // a tenth of the hits
  struct Case {
    int atBats, hits, homeRuns;
    int type;
  };
  // With 99 hits, x = home runs / 10.
  const Case cases[] = {
      {400, 99, 15, 104}, {400, 99, 13, 103}, {400, 99, 12, 103}, {400, 99, 10, 100}, {400, 99, 9, 100},
      {400, 99, 8, 102},  {400, 99, 5, 101},  {29, 9, 5, 100},    {400, 401, 5, 100}, {400, 99, 111, 100},
  };
  // The x above divides his home runs per hit, with one added to the hits, by the league's 25 /
  // 250 = 0.1: 15 / 100 / 0.1 = 1.5 stores 104. The codes are not a scale: 0.5 gives 101, 0.8
  // gives 102, and 0.9 and 1.0 give 100.
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.SeasonBatting = {.AB = static_cast<std::int16_t>(c.atBats), .HR = static_cast<std::uint8_t>(c.homeRuns),
                       .H = static_cast<std::int16_t>(c.hits)};
    EXPECT_EQ(Rated(p, DefaultBatterGroundFlyRatings).BatterGB, c.type)
        << c.atBats << " at-bats, " << c.hits << " hits, " << c.homeRuns << " home runs";
  }
  // Without league rates to divide by, the line that stored 104 above must give 100.
  Era(1, 2000) = store::EraRecord{};
  store::PlayerRecord p = Player();
  p.SeasonBatting = {.AB = 400, .HR = 15, .H = 99};
  EXPECT_EQ(Rated(p, DefaultBatterGroundFlyRatings).BatterGB, 100) << "no league averages";
}

TEST_F(BattingStepsTest, BattingTypeFromHomeRunsAndStrikeouts) {
  struct Case {
    const char* name;
    BattingStatLine totals;
    int type;
  };
  // The x in the names fits (3.5 x home runs + strikeouts) / (at-bats + 1): (70 + 105) / 500 =
  // 0.35 and (105 + 145) / 500 = 0.5. The line with 4 home runs would also pass 0.5, at (14 + 240)
  // / 500, so its 0 comes from the minimum of 5. A .330 hitter is 165 hits in 499 + 1 at-bats.
  const Case cases[] = {
      {"spray", {.AB = 499, .HR = 5, .H = 120, .K = 100}, 0},
      {"pull: x = 0.35", {.AB = 499, .HR = 20, .H = 120, .K = 105}, 1},
      {"dead pull: x = 0.5", {.AB = 499, .HR = 30, .H = 120, .K = 145}, 2},
      {"a .330 hitter with 20 home runs and x = 0.5 pulls", {.AB = 499, .HR = 20, .H = 165, .K = 180}, 1},
      {"a .330 hitter with 40 home runs stays dead pull", {.AB = 499, .HR = 40, .H = 165, .K = 110}, 2},
      {"25 at-bats are spray", {.AB = 25, .HR = 5, .H = 5, .K = 20}, 0},
      {"fewer than 5 home runs are spray", {.AB = 499, .HR = 4, .H = 120, .K = 240}, 0},
      {"a .330 spray hitter stays 0", {.AB = 499, .HR = 5, .H = 165, .K = 20}, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.SeasonBatting = c.totals;
    EXPECT_EQ(Rated(p, DefaultBattingTypeRatings).BatterType, c.type) << c.name;
  }
}

TEST_F(BattingStepsTest, HitAndRunFromContactAgainstTheLeague) {
  store::EraRecord& era = Era(1, 2009);
  era.HitsRate = 250;
  era.StrikeoutRate = 200;
  era.WalkRate = 0;  // the league puts 0.8 of its at-bats in play
  struct Case {
    const char* name;
    BattingStatLine totals;
    int rating;
  };
  // Contact is at-bats without strikeouts over at-bats plus walks, taken against the league's and
  // raised to the fourth power: (400 - 80) / 500 = 0.64, 0.64 / 0.8 = 0.8, and 5 x 0.8 ^ 4 = 2.05
  // gives 2. The lines without strikeouts would rate above 10 but for their caps.
  const Case cases[] = {
      {"league contact", {.AB = 500, .H = 130, .K = 100}, 5},
      {"more contact: 5 x 1.1 ^ 4 = 7.3", {.AB = 500, .H = 130, .K = 60}, 7},
      {"walks count against contact", {.AB = 400, .H = 100, .BB = 100, .K = 80}, 2},
      {"5 at-bats are capped at 4", {.AB = 5, .H = 2}, 4},
      {"15 at-bats at 5", {.AB = 15, .H = 5}, 5},
      {"30 at-bats at 6", {.AB = 30, .H = 10}, 6},
      {"no at-bats", {}, 0},
      {"runs batted in above 1000 are no data", {.AB = 500, .H = 130, .K = 60, .RBI = 1001}, 0},
      {"negative walks are no data", {.AB = 500, .H = 130, .BB = -1, .K = 60}, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.Season = 2009;
    p.SeasonBatting = c.totals;
    EXPECT_EQ(Rated(p, DefaultHitAndRunRatings).HitAndRun, c.rating) << c.name;
  }
  // Outside the step's seasons, or in a season without averages: the default pair, 2009 league 1.
  for (int season : {2051, 1950}) {
    // This is the line of the row rated 7, so getting 7 again shows that the 2009 averages set
    // above were used.
    store::PlayerRecord p = Player();
    p.Season = static_cast<std::int16_t>(season);
    p.SeasonBatting = {.AB = 500, .H = 130, .K = 60};
    EXPECT_EQ(Rated(p, DefaultHitAndRunRatings).HitAndRun, 7) << season;
  }
}

TEST_F(BattingStepsTest, DurabilityFromGamesAgainstTheSeasonHeWasAvailable) {
  Era(1, 2000).HitsRate = 250;
  Era(1, 2000).SeasonGames = 162;
  struct Case {
    const char* name;
    int games, pitched, atBats, fromMonth, toMonth;
    int rating;
  };
  // The expected ratings are ten times his games over the season's 162 + 1, rounded: 150 / 163
  // gives 9.2, and 33 x 4 = 132 gives 8.1. The first part-timer's 100 games count 140, which gives
  // 8.6 and so 9. From June to August 60 / 91.7 gives 6.5, hence 7.
  const Case cases[] = {
      {"an everyday player", 150, 0, 600, 0, 0, 9},
      {"a regular starter counts four games a start", 0, 33, 60, 0, 0, 8},
      {"a part-timer with 1.2 at-bats a game counts 1.4 times", 100, 0, 120, 0, 0, 9},
      {"2.2 at-bats a game count 1.2 times", 100, 0, 220, 0, 0, 7},
      {"3 at-bats a game count as they are", 100, 0, 300, 0, 0, 6},
      {"available June to August: 163 x 0.75 x 0.75 = 91.7 games", 60, 0, 240, 6, 8, 7},
      {"no games and 60 at-bats: nothing to scale", 0, 0, 60, 0, 0, 0},
      {"at most 10", 160, 60, 10, 0, 0, 10},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.BattingExtra[1].G = static_cast<std::int16_t>(c.games);
    p.Pitching[1].G = static_cast<std::uint8_t>(c.pitched);
    // The step takes at-bats from the split lines, so they go here and not into SeasonBatting.
    p.Batting(1, 1).AB = static_cast<std::int16_t>(c.atBats);
    p.AvailableFromMonth = static_cast<std::uint8_t>(c.fromMonth);
    p.AvailableToMonth = static_cast<std::uint8_t>(c.toMonth);
    EXPECT_EQ(Rated(p, DefaultDurabilityRatings).Durability, c.rating) << c.name;
  }
  store::PlayerRecord early = Player();
  early.Season = 1950;  // no averages: the 162 games of the default pair
  early.BattingExtra[1].G = 150;
  EXPECT_EQ(Rated(early, DefaultDurabilityRatings).Durability, 9);
}

}  // namespace
}  // namespace zephra::ratings
