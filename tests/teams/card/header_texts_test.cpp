/*
 * Checks the short header texts of a player card by passing plain counts and flags to the
 * functions that build them and comparing exact strings. The highlight takes two steps when it
 * starts from player records: they are first summed into counts, and the counts then choose the
 * text.
 */
#include <gtest/gtest.h>

#include "teams/card/header_texts.h"

namespace zephra::teams {
namespace {

TEST(HeaderTextsTest, TheHighlightIsTheFirstRuleThatHolds) {
  struct Case {
    const char* label;
    HighlightCounts counts;
    const char* text;
  };
  // Counts a case does not name stay zero, so two rules compete only where a hit streak meets a
  // winning streak. The average needs 250 at-bats: 100 for 249 gives no text, 100 for 250 does. A
  // losing streak is a negative GameStreak.
  const Case cases[] = {
      {"hit streak", {.HitStreak = 20}, "20 Game Hit Streak"},
      {"a winning streak replaces a hit streak", {.HitStreak = 20, .GameStreak = 5}, "5 Game Winning Streak"},
      {"losing", {.GameStreak = -4}, "4 Game Losing Streak"},
      {"49 home runs", {.HomeRuns = 49}, "49 Home Runs"},
      {"45 home runs", {.HomeRuns = 45}, ""},
      {"62 home runs", {.HomeRuns = 62}, "62 Home Runs"},
      {"98 runs batted in", {.RunsBattedIn = 98}, "98 Rbi"},
      {"150 runs batted in", {.RunsBattedIn = 150}, ""},
      {"97 steals", {.StolenBases = 97}, "97 SB"},
      {".402 in 249 at-bats", {.AtBats = 249, .Hits = 100}, ""},
      {".401 in 252 at-bats", {.AtBats = 252, .Hits = 101}, "Batting .401"},
      {".400 in 250 at-bats", {.AtBats = 250, .Hits = 100}, "Batting .400"},
      {".388 in 250 at-bats", {.AtBats = 250, .Hits = 97}, ""},
      {"19 wins", {.Wins = 19}, "19 Wins"},
      {"297 strikeouts", {.PitcherStrikeouts = 297}, "297 Strikeouts"},
      {"200 strikeouts", {.PitcherStrikeouts = 200}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HighlightText(c.counts), c.text) << c.label;
}

TEST(HeaderTextsTest, TheGameInProgressCountsOnlyWhenAsked) {
  store::PlayerRecord p;
  store::PlayerRecord2 p2;
  p.Batting(2, 1).HR = 30;
  p.Batting(2, 2).HR = 18;
  p.Batting(3, 2).HR = 1;
  // The two entries of set 2 give 30 + 18 = 48; the single home run in set 3 joins them only when
  // the last argument is true, which makes 49.
  EXPECT_EQ(HighlightCountsOf(p, p2, false).HomeRuns, 48);
  EXPECT_EQ(HighlightText(HighlightCountsOf(p, p2, true)), "49 Home Runs");
}

TEST(HeaderTextsTest, NoHittersPerfectGamesAndOneHitters) {
  // The first count includes the perfect games, and each count picks its own singular or plural
  // wording.
  EXPECT_EQ(NoHitterText(2, 1, 3), "2 No-Hitters(1 Perfect Game) 3 One Hitters");
  EXPECT_EQ(NoHitterText(7, 5, 0), "7 No-Hitters(5 Perfect Games)");
  EXPECT_EQ(NoHitterText(1, 1, 1), "1 No Hitter(Perfect Game) 1 One Hitter");
  EXPECT_EQ(NoHitterText(0, 0, 2), "2 One Hitters");
  EXPECT_EQ(NoHitterText(0, 0, 0), "");
}

TEST(HeaderTextsTest, InjuryStatus) {
  EXPECT_EQ(InjuryStatusText(0, 0, "", false, false), "Injury Status: Healthy");
  EXPECT_EQ(InjuryStatusText(6, 12, "knee", false, false), "Injured until 6/12(knee)");
  EXPECT_EQ(InjuryStatusText(6, 12, "", true, false), "Suspended until 6/12");
  // A month of 99 is not printed as a date but selects the rest-day text, and the injury name is
  // dropped.
  EXPECT_EQ(InjuryStatusText(99, 0, "knee", false, false), "Injury Status: Needs Rest Day");
  EXPECT_EQ(InjuryStatusText(6, 12, "knee", false, true), "Playing Hurt");
}

TEST(HeaderTextsTest, ACatcherAtHisMaximumIsWarnedAndPastItTired) {
  const CatcherLine atMax = CatcherLineOf(8, 8.6, true);
  // The limit is cut to a whole number for display, so 8.6 reads as 8, but the warning compares
  // with the full 8.6.
  EXPECT_EQ(atMax.Text, "Caught 8 in a row (Max 8)");
  EXPECT_FALSE(atMax.Warning) << "8 is below 8.6";
  const CatcherLine warned = CatcherLineOf(8, 8, true);
  EXPECT_EQ(warned.Text, "Caught 8 in a row (Max 8)!");
  EXPECT_TRUE(warned.Warning);
  EXPECT_FALSE(warned.Tired);
  EXPECT_TRUE(CatcherLineOf(9, 8, true).Tired);
  const CatcherLine noCatcher = CatcherLineOf(9, 8, false);
  EXPECT_EQ(noCatcher.Text, "");
  EXPECT_TRUE(noCatcher.Tired);
  EXPECT_EQ(ConsecutiveDaysText(12, 5), "12 consecutive day(s) played(5)");
  EXPECT_EQ(ConsecutiveDaysText(0, 5), "");
}

}  // namespace
}  // namespace zephra::teams
