/*
 * Checks the rules that turn one season's record into a role, a score and a name key, and the
 * correction of first names. Records are built in memory by Season and Pitcher, then adjusted for
 * the case at hand. The lists of special players are passed in as arguments, so the tests supply
 * small ones of their own and do not depend on the built-in names.
 */
#include "tools/data/greatest/greatest_roles.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zephra::tools::data {
namespace {

// Position 0 stands for no fielding at all, and Season then leaves the fielding lines empty.
struct Line {
  int position = 0;
  int games = 0;
};

// The games played go into the batting line, apart from the games at the position, because the
// role of an infielder depends on the ratio of the two.
store::PlayerRecord Season(int season, Line main, int played = 0) {
  store::PlayerRecord r;
  r.FirstName.Set("Al");
  r.LastName.Set("Able");
  r.Season = static_cast<std::int16_t>(season);
  if (main.position > 0) r.Fielding(main.position, 1).G = static_cast<std::uint8_t>(main.games);
  r.BattingExtra[1].G = static_cast<std::uint8_t>(played);
  return r;
}

store::PlayerRecord Pitcher(int games, int starts, int outs, int saves) {
  // The games are entered at fielding position 1 as well as in the pitching line, so both places
  // agree that this is a pitcher.
  store::PlayerRecord r = Season(1960, {1, games});
  store::PitchingStatLine& p = r.Pitching[1];
  p.G = static_cast<std::uint8_t>(games);
  p.GS = static_cast<std::uint8_t>(starts);
  p.Outs = static_cast<std::int16_t>(outs);
  p.Sv = static_cast<std::uint8_t>(saves);
  return r;
}

TEST(GreatestRoleTest, PitchersAreStartersByAnyOfFourTests) {
  struct Case {
    int games, starts, outs, saves;
    int role;
  };
  // Rows are set up so that one test decides at a time. With 120 games the 300 outs and 40 saves
  // rule out the other ways in, leaving the fourth start to pass 3.6. From there on most rows have
  // no starts. The ten-game minimum comes before them all: nine starts in nine games still make no
  // starter.
  const Case cases[] = {
      {120, 3, 300, 40, kRelieverRole},  // 3 starts are below 0.03 x 120
      {120, 4, 300, 40, kStarterRole},
      {60, 0, 449, 20, kRelieverRole},   {60, 0, 450, 20, kStarterRole},   // more than 449 outs
      {20, 0, 158, 5, kStarterRole},                                        // 2.51 innings a game, 5 saves
      {20, 0, 158, 6, kRelieverRole},    {20, 0, 156, 5, kRelieverRole},  // 2.48 innings a game
      {70, 0, 390, 9, kStarterRole},                                        // 130 innings, 9 saves
      {70, 0, 390, 10, kRelieverRole},   {70, 0, 387, 9, kRelieverRole},
      {9, 9, 300, 0, kUtilityRole},                                         // fewer than 10 games pitched
      {10, 9, 300, 0, kStarterRole},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeasonRole(Pitcher(c.games, c.starts, c.outs, c.saves), {}), c.role)
        << c.games << " G " << c.starts << " GS " << c.outs << " outs " << c.saves << " SV";
  }
}

TEST(GreatestRoleTest, FieldersByTheirMostPlayedPositionAndInfieldersByTheirShare) {
  struct Case {
    Line main;
    Line other;
    int played;
    int role;
  };
  // The share is met at exactly 0.6, so 90 of 150 games is enough and 89 is not. Position 2 falls
  // under it as well, while ten games of 150 still make a right fielder.
  const Case cases[] = {
      {{6, 80}, {}, 150, kUtilityRole},  // 80 is below 0.6 x 150
      {{6, 90}, {}, 150, 6},
      {{2, 89}, {}, 150, kUtilityRole},
      {{7, 80}, {}, 150, 7},  // outfielders keep their position
      {{9, 10}, {}, 150, 9},
      {{3, 100}, {4, 100}, 100, 3},  // the first position wins a tie
      {{3, 99}, {4, 100}, 100, 4},
      {{}, {}, 150, kUtilityRole},  // no games in the field
  };
  for (const Case& c : cases) {
    store::PlayerRecord r = Season(1960, c.main, c.played);
    if (c.other.position > 0) r.Fielding(c.other.position, 1).G = static_cast<std::uint8_t>(c.other.games);
    EXPECT_EQ(SeasonRole(r, {}), c.role) << c.main.position << ": " << c.main.games << " of " << c.played;
  }
}

TEST(GreatestRoleTest, TwoWaySeasonsAndLeftOutEarlySeasonsAreNeverPicked) {
  struct Case {
    int season, homeRuns, outs;
    const char* first;
    int role;
  };
  // Both limits have to be passed together, more than 10 home runs and more than 150 outs; either
  // one at its limit leaves the role alone. Leaving out needs a listed name and a season up to
  // 1920.
  const Case cases[] = {
      {1960, 11, 151, "Al", kNeverPickedRole}, {1960, 10, 151, "Al", 9}, {1960, 11, 150, "Al", 9},
      {1920, 0, 0, "Zed", kNeverPickedRole},   {1921, 0, 0, "Zed", 9},   {1920, 0, 0, "Al", 9},
  };
  const std::array<PlayerName, 1> leftOut{{{"Zed", "Able"}}};
  for (const Case& c : cases) {
    // The base is a right fielder in all of his 140 games, so any role other than 9 comes from the
    // rule under test.
    store::PlayerRecord r = Season(c.season, {9, 140}, 140);
    r.FirstName.Set(c.first);
    r.SeasonBatting.HR = static_cast<std::int16_t>(c.homeRuns);
    r.Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(SeasonRole(r, leftOut), c.role) << c.season << " " << c.first << " " << c.homeRuns << " HR";
  }
}

TEST(GreatestScoreTest, EarlyAndShortSeasonsScoreNothingAndARaisedSeasonAFifthMore) {
  struct Case {
    int season;
    const char* first;
    int value;
    int score;
  };
  // A raise needs both the name and the year to match. The result drops its fraction: 1001 x 1.2 =
  // 1201.2 gives 1201. The seasons that score nothing do so whatever the value passed in.
  const Case cases[] = {
      {1900, "Al", 900, 0},     {1901, "Al", 900, 900},   {1981, "Al", 900, 0},   {1994, "Al", 900, 0},
      {1995, "Al", 900, 0},     {2020, "Al", 900, 0},     {1993, "Al", 900, 900}, {1950, "Raz", 1001, 1201},
      {1951, "Raz", 1001, 1001}, {1950, "Al", 1001, 1001}, {1994, "Raz", 900, 0},  {1950, "Raz", 9000, 10800},
  };
  const std::array<RaisedSeason, 1> raised{{{1950, {"Raz", "Able"}}}};
  for (const Case& c : cases) {
    store::PlayerRecord r = Season(c.season, {});
    r.FirstName.Set(c.first);
    EXPECT_EQ(SeasonScore(r, c.value, raised), c.score) << c.season << " " << c.first;
  }
}

TEST(GreatestNameKeyTest, HandsAndNamesWithOneSuffixTrimmed) {
  struct Case {
    const char* last;
    const char* key;
  };
  // A suffix counts only in capitals, after a space and at the very end, and only one is removed:
  // Baker II JR keeps its II. IV is not among them.
  const Case cases[] = {
      {"Baker", "LRAlBaker"},         {"Baker JR", "LRAlBaker"},     {"Baker SR", "LRAlBaker"},
      {"Baker II", "LRAlBaker"},      {"Baker JR.", "LRAlBaker"},    {"Baker SR.", "LRAlBaker"},
      {"Baker III", "LRAlBaker"},     {"Baker Jr.", "LRAlBaker Jr."}, {"Baker jr", "LRAlBaker jr"},
      {"BakerJR", "LRAlBakerJR"},     {"Baker IV", "LRAlBaker IV"},  {"Baker II JR", "LRAlBaker II"},
  };
  for (const Case& c : cases) {
    store::PlayerRecord r;
    r.Bats.Set("L");
    r.Throws.Set("R");
    // The leading blanks must not reach the key, or the same player would get two keys.
    r.FirstName.Set("  Al");
    r.LastName.Set(c.last);
    EXPECT_EQ(GreatestNameKey(r), c.key) << c.last;
  }
}

TEST(GreatestFirstNameTest, AListedPlayerTakesHisOtherFirstName) {
  const std::array<FirstNameFix, 1> fixes{{{{"Bil", "Able"}, "Bill"}}};
  store::PlayerRecord listed = Season(1960, {});
  listed.FirstName.Set("Bil");
  // The record is changed in place and the result tells whether it was. First and last name both
  // have to match, which is why the second Bil, a Baker, keeps his.
  EXPECT_TRUE(FixFirstName(fixes, listed));
  EXPECT_EQ(listed.FirstName.Str(), "Bill");
  store::PlayerRecord other = Season(1960, {});
  other.FirstName.Set("Bil");
  other.LastName.Set("Baker");
  EXPECT_FALSE(FixFirstName(fixes, other));
  EXPECT_EQ(other.FirstName.Str(), "Bil");
  EXPECT_TRUE(BuiltInGreatestCases().FirstNames.empty());
}

}  // namespace
}  // namespace zephra::tools::data
