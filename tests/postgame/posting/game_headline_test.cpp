/*
 * Builds headlines from plain facts with scripted random draws and compares the whole title or its
 * verb. A script lists the range and result of each draw in the order the code makes them, so the
 * tests also fix which draws a kind of title uses. The script is not passed in, so it must exist
 * before BuildGameHeadline is called, and the blocks keep one script to one title.
 */
#include "postgame/posting/game_headline.h"

#include <gtest/gtest.h>

#include "support/draws/scripted_draws.h"

namespace zephra::postgame {
namespace {

// The defaults avoid special titles: six hits rule out a no-hitter, two pitchers rule out a
// shutout credited to one man, and there are no star hitters.
HeadlineFacts Game(int w, int l, int inning = 9) {
  HeadlineFacts f;
  f.WinnerName = "Boston";
  f.LoserName = "Chicago";
  f.WinnerRuns = w;
  f.LoserRuns = l;
  f.Inning = inning;
  f.LoserHits = 6;
  f.WinnerPitchersUsed = 2;
  return f;
}

TEST(GameHeadline, OneRunVerbFollowsTheDraw) {
  const struct {
    int draw;
    const char* title;
  } cases[] = {{1, "Boston Nips Chicago 2-1"},
               {2, "Boston Slips Past Chicago 2-1"},
               {3, "Boston Over Chicago 2-1"},
               {4, "Boston Edges Chicago 2-1"},
               {10, "Boston Edges Chicago 2-1"}};
  for (const auto& c : cases) {
    test::ScriptedDraws draws;
    // The draw from 3 is made first even in a one-run game, where the margin is far too small for
    // Pounds. The draw from 10 then picks the verb, and both 4 and 10 give Edges.
    draws.Int(3, 2).Int(10, c.draw);
    EXPECT_EQ(BuildGameHeadline(Game(2, 1)), c.title) << c.draw;
  }
}

TEST(GameHeadline, PoundsOnlyPastSevenPlusTheFirstDraw) {
  const struct {
    int margin;
    int draw;
    // The margin must be at least 7 plus the draw: 8 is enough with a 1, 9 with a 2 and 10 with a
    // 3, while 9 with a 3 falls one short.
    bool pounds;
  } cases[] = {{7, 1, false}, {7, 3, false}, {8, 1, true}, {8, 2, false}, {9, 2, true}, {9, 3, false},
               {10, 3, true}};
  for (const auto& c : cases) {
    test::ScriptedDraws draws;
    draws.Int(3, c.draw);
    // Pounds settles the verb, so the draw from 10 is scripted only for the other titles.
    if (!c.pounds) draws.Int(10, 5);
    const std::string title = BuildGameHeadline(Game(c.margin + 1, 1));
    EXPECT_EQ(title.find(" Pounds ") != std::string::npos, c.pounds) << c.margin << " " << c.draw << " " << title;
  }
}

TEST(GameHeadline, ExtraInningsAddTheInning) {
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(10, 7);
  EXPECT_EQ(BuildGameHeadline(Game(2, 1, 11)), "Boston Edges Chicago 2-1 in 11");
}

TEST(GameHeadline, NinthInningComebackIsALateRally) {
  HeadlineFacts f = Game(5, 4);
  f.WinnerLastInningRuns = 3;  // 2-4 after eight innings
  {
    test::ScriptedDraws draws;
    // A comeback makes a third draw to choose its wording: 3 gives the Late Rally title and 4
    // gives Rallies To Beat.
    draws.Int(3, 1).Int(10, 4).Int(10, 3);
    EXPECT_EQ(BuildGameHeadline(f), "Late Boston Rally Beats Chicago 5-4");
  }
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 4).Int(10, 4);
    EXPECT_EQ(BuildGameHeadline(f), "Boston Rallies To Beat Chicago 5-4");
  }
  // The same runs in the tenth are no late rally, so there is no third draw and the ordinary verb
  // returns with the inning added.
  f.Inning = 10;
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(10, 4);
  EXPECT_EQ(BuildGameHeadline(f), "Boston Edges Chicago 5-4 in 10");
}

TEST(GameHeadline, ShutoutsByOneOrMorePitchers) {
  HeadlineFacts f = Game(3, 0);
  f.WinnerPitchersUsed = 1;
  f.WinningPitcherLastName = "Smith";
  f.LoserHits = 0;
  f.Hitters = {{"Jones", 2, 3, 0, 0, 2}};  // a star line would be appended to any other title
  {
    test::ScriptedDraws draws;
    // A shutout by one pitcher still uses the verb draw but takes his name and the hits allowed
    // instead, with no as the word for zero.
    draws.Int(3, 1).Int(10, 5);
    EXPECT_EQ(BuildGameHeadline(f), "Smith no hits Chicago 3-0");
  }
  f.Hitters.clear();
  f.LoserHits = 1;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 5);
    EXPECT_EQ(BuildGameHeadline(f), "Smith 1 hits Chicago 3-0");
  }
  f.WinnerPitchersUsed = 2;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 5).Int(10, 3);
    EXPECT_EQ(BuildGameHeadline(f), "Boston Shuts Out Chicago 3-0");
  }
  // With two pitchers the third draw picks the verb, 3 for Shuts Out and 4 for Blanks. A shutout
  // in the tenth does not get the inning added.
  f.WinnerRuns = 1;
  f.Inning = 10;
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(10, 5).Int(10, 4);
  EXPECT_EQ(BuildGameHeadline(f), "Boston Blanks Chicago 1-0");
}

TEST(GameHeadline, StarAndStrikeoutClauses) {
  HeadlineFacts f = Game(8, 3);
  // The first number is the runs batted in. Smith's 5 beat Brown's 4 although Brown is listed
  // first, so Smith gets the clause.
  f.Hitters = {{"Brown", 4, 3, 1, 0, 0}, {"Smith", 5, 2, 0, 0, 1}};
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 5);
    EXPECT_EQ(BuildGameHeadline(f), "Boston Beats Chicago 8-3, Smith 5 RBI's");
  }
  f.Hitters = {};
  f.StarterLastName = "Ryan";
  f.StarterStrikeouts = 11;
  test::ScriptedDraws draws;
  // With no star hitter, the starter's 11 strikeouts lead to a third draw, and a 3 adds his
  // clause.
  draws.Int(3, 1).Int(10, 5).Int(10, 3);
  EXPECT_EQ(BuildGameHeadline(f), "Boston Beats Chicago 8-3, Ryan K's 11");
}

TEST(GameHeadline, ALongTitleTakesNoHitsClause) {
  HeadlineFacts f = Game(8, 3);
  f.WinnerName = "San Francisco";
  f.LoserName = "Philadelphia";  // "San Francisco Defeats Philadelphia 8-3" is 38 long
  // Four hits are listed for Brown, but the 38 characters already used leave the title without his
  // clause.
  f.Hitters = {{"Brown", 2, 4, 1, 0, 0}};
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(10, 1);
  EXPECT_EQ(BuildGameHeadline(f), "San Francisco Defeats Philadelphia 8-3");
}

}  // namespace
}  // namespace zephra::postgame
