/*
 * Checks the remarks the announcer makes about a batter before a pitch. The tests fill in player,
 * game and league records, list the random draws the narration will ask for, call a remark
 * function and compare the lines it wrote. In a script, Int(range, value) gives the range asked
 * for and the value handed back, in calling order, so a change to the order of draws in the
 * narration changes these scripts too. The records and the play lines are shared state, which is
 * why the loops set the line count back to 0 before a case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/state.h"
#include "pre_pitch_test.h"
#include "store/league/open/league_summary.h"
#include "store/league/league_tables.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {
namespace {

using test::ScriptedDraws;

// Sam Slugger of the visitors, up for the first time today with 100
// at-bats and 30 hits (.300) this season.
class BatterRemarksTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    game::Game().Play.BatterCallName = std::string_view("Slugger");
    store::PlayerRecord& batter = Player(1, kBatter);
    batter.Batting(2, 1).AB = 100;
    batter.Batting(2, 1).H = 30;
    batter.Season = kSeason;
    // The career test stores its totals at index 12 and the news leader test lists him under 12,
    // so both depend on this number.
    batter.PlayerId = 12;
  }
  // The first index picks the span: 2 holds the season, 3 today. The second picks the split, where
  // 1 gives the overall figures and 2 those against right-handers.
  static store::BattingStatLine& Today() { return Player(1, kBatter).Batting(3, 1); }
  // The season block's draws up to its home-run line: it speaks, with the
  // plain "hitting .300 on the year".
  static void SeasonLineDraws(ScriptedDraws& draws) {
    // These five draws yield one line. Tests append the draws for what follows the season line, so
    // a draw added here shifts all their scripts.
    draws.Int(3, 1).Int(10, 7).Int(20, 1).Int(10, 6).Int(2, 2);
  }
};

// The article depends on how the number is spoken: 11 and 18 take "an", 12 takes "a". Both
// wordings, form 1 and form 6, are tried because each builds its own text around the article.
TEST_F(BatterRemarksTest, AHittingStreakOfElevenTakesAn) {
  struct Case {
    int streak, form;
    const char* line;
  };
  const Case cases[] = {{11, 1, "Slugger riding an 11 game hit streak"},
                        {11, 6, "Slugger has an 11 game hitting streak"},
                        {12, 1, "Slugger riding a 12 game hit streak"},
                        {12, 6, "Slugger has a 12 game hitting streak"},
                        {18, 6, "Slugger has an 18 game hitting streak"}};
  for (const Case& k : cases) {
    // Without this the second case would end with four lines instead of two, and Line(1) would
    // still be the first case's text.
    game::Game().Play.PlayLineCount = 0;
    Player(1, kBatter).BattingExtra[2].HitStreak = static_cast<std::uint8_t>(k.streak);
    {
      ScriptedDraws draws;
      SeasonLineDraws(draws);
      draws.Int(5, 5).Int(10, k.form);
      DescribeSeasonLine();
    }
    // Stops the test here if the streak line is missing, before Line(2) is read.
    ASSERT_EQ(LineCount(), 2);
    EXPECT_EQ(Line(1), "hitting .300 on the year");
    EXPECT_EQ(Line(2), k.line);
  }
}

// An average the announcer reads is the one his statistics lines show:
// 15 for 48 (.3125) is .313, where a half to the even neighbour gave .312.
TEST_F(BatterRemarksTest, AnAverageReadsAsHisStatisticsLinesShowIt) {
  store::PlayerRecord& batter = Player(1, kBatter);
  // The functions are plain pointers, which lambdas convert to only when they capture nothing; the
  // batter is therefore passed in as an argument.
  struct Case {
    const char* name;
    void (*setUp)(store::PlayerRecord&);
    void (*script)(ScriptedDraws&);
    void (*describe)();
    int line;
    const char* text;
  };
  // 15/48 and 5/16 are both exactly .3125, a value binary floating point holds without error. The
  // cases therefore land right on the half, and only the rounding rule decides between .312 and
  // .313.
  const Case cases[] = {
      {"the season line", [](store::PlayerRecord& b) { b.Batting(2, 1).AB = 48, b.Batting(2, 1).H = 15; },
       [](ScriptedDraws& d) { SeasonLineDraws(d); }, DescribeSeasonLine, 1, "hitting .313 on the year"},
      // Against the right-handed pitcher.
      {"the platoon split", [](store::PlayerRecord& b) { b.Batting(2, 2).AB = 48, b.Batting(2, 2).H = 15; },
       [](ScriptedDraws& d) { d.Int(3, 1).Int(50, 1).Int(5, 1).Int(10, 1).Int(5, 5).Int(10, 3); },
       DescribeBatterSplits, 1, ".313 against right handers"},
      {"the pinch hitter's figures", [](store::PlayerRecord& b) { b.BattingPinch.AB = 16, b.BattingPinch.H = 5; },
       [](ScriptedDraws& d) { d.Int(10, 1).Int(2, 2).Int(10, 1).Int(10, 3).Int(10, 1); }, DescribePinchHitter, 2,
       "hitting  .313 pinch hitting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pinch hitter's lines follow his introduction.
    game::Game().Play.PlayLineCount = 0;
    if (c.describe == DescribePinchHitter) game::AddPlayLine({"Slugger now batting"});
    // Clears SetUp's 30 for 100 as well as the previous case's figures, so that only the block
    // under test holds at-bats.
    batter.Batting(2, 1) = {};
    batter.Batting(2, 2) = {};
    batter.BattingPinch = {};
    c.setUp(batter);
    {
      ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
      c.script(draws);
      c.describe();
    }
    EXPECT_EQ(Line(c.line), c.text);
  }
}

// A milestone is judged on the next home run or hit, counting career and season together. Home
// runs are announced at 150, 250, 500 and 1050 but not at 75 or 120; hits at 1000, 2500 and 3000
// but not at 750, 2001 or 2750.
TEST_F(BatterRemarksTest, CareerHomeRunsAndHitsAreWatchedAtTheirRoundNumbers) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  // Index 12 needs 13 entries. The reference is taken after the resize, since growing the table
  // may move its records.
  store::CareerTotals().resize(13);
  store::CareerRecord& career = store::CareerTotals()[12];
  career.Seasons[kSeason] = 1;
  Player(1, kBatter).Batting(2, 1).HR = 19;
  struct Case {
    int nextHomeRun, nextHit;
    bool homeRunLine, hitLine;
  };
  const Case cases[] = {{500, 3000, true, true},  {150, 2500, true, true},   {250, 2750, true, false},
                        {1050, 2001, true, false}, {120, 1000, false, true}, {75, 750, false, false}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    // The season's 19 home runs and 30 hits come on top of the career totals. For number 500 the
    // career holds 480: 480 + 19 = 499, so the next one is 500. For hit 3000 it holds 2969: 2969 +
    // 30 = 2999.
    career.HomeRuns = k.nextHomeRun - 20;
    career.Hits = k.nextHit - 31;
    {
      ScriptedDraws draws;
      SeasonLineDraws(draws);
      draws.Int(10, 3).Int(5, 5);
      DescribeSeasonLine();
    }
    int line = 3;
    if (k.homeRunLine) {
      EXPECT_EQ(Line(line), "Slugger is looking for career HR number " + std::to_string(k.nextHomeRun));
      EXPECT_EQ(Line(line + 1), "");
      line += 2;
    }
    if (k.hitLine) {
      EXPECT_EQ(Line(line), "Slugger is looking for career hit number " + std::to_string(k.nextHit));
      line += 2;
    }
    EXPECT_EQ(LineCount(), line - 1) << k.nextHomeRun << " " << k.nextHit;
  }
  career.Seasons[kSeason] = 0;
  game::Game().Play.PlayLineCount = 0;
  {
    ScriptedDraws draws;
    SeasonLineDraws(draws);
    draws.Int(10, 3).Int(5, 5);
    DescribeSeasonLine();
  }
  EXPECT_EQ(LineCount(), 2);
}

// The rank is his place in the list. Under rule 0 entries from the other league are skipped, so
// {other, mate, him} makes him 2nd; under rule 1 they count and he is 3rd. Fourth place is still
// told, eleventh is not.
TEST_F(BatterRemarksTest, ARankAmongTheNewsLeadersIsCountedWithinHisLeagueUnderTheLeaguesRule) {
  Player(1, kBatter).Batting(2, 1).RBI = 40;
  // These are team numbers, one from the batter's league and one from the other; `him` passes
  // kVisitors in the same position.
  constexpr int kOwnLeague = 2;
  constexpr int kOtherLeague = 45;
  const store::NewsLeader other{90, kOtherLeague};
  const store::NewsLeader mate{91, kOwnLeague};
  const store::NewsLeader him{12, kVisitors};
  struct Case {
    store::NewsLeaderCategory list;
    std::vector<store::NewsLeader> leaders;
    int rule;
    const char* line;  // nullptr: no rank line
  };
  const Case cases[] = {
      {store::NewsLeaderCategory::Average, {him}, 0, "leads the league with a .300 average"},
      {store::NewsLeaderCategory::Average, {other, mate, him}, 0, "2nd in the league with a .300 average"},
      {store::NewsLeaderCategory::Average, {other, mate, him}, 1, "3rd in the league with a .300 average"},
      {store::NewsLeaderCategory::RunsBattedIn, {him}, 0, "leads the league with 40 RBI"},
      {store::NewsLeaderCategory::RunsBattedIn, {mate, mate, mate, him}, 0, "4th in the league with 40 RBI"},
      {store::NewsLeaderCategory::RunsBattedIn,
       {mate, mate, mate, mate, mate, mate, mate, mate, mate, mate, him},
       0,
       nullptr},
  };
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    store::League().LeagueRules.PlayerRankDisplay = static_cast<std::uint8_t>(k.rule);
    // Empties the lists of both categories and puts Count back to 0. Otherwise the entries below
    // would be appended behind the previous case's and push him down the ranking.
    store::Summary().NewsLeaders = {};
    store::NewsLeaderList& list = store::Summary().NewsLeaders[static_cast<std::size_t>(k.list)];
    for (const store::NewsLeader& leader : k.leaders) list.Leaders[static_cast<std::size_t>(list.Count++)] = leader;
    {
      ScriptedDraws draws;
      SeasonLineDraws(draws);
      draws.Int(5, 5);
      DescribeSeasonLine();
    }
    // Only the season line remains when his rank is too low to mention.
    if (k.line == nullptr) {
      EXPECT_EQ(LineCount(), 1);
      continue;
    }
    ASSERT_EQ(LineCount(), 2) << k.line;
    EXPECT_EQ(Line(2), k.line);
  }
}

TEST_F(BatterRemarksTest, AHitlessMonthIsToldUnlessTheLastGamesBatterWasLeftOnFirst) {
  game::Game().CurrentMonth = 6;
  Names().MonthNames[6] = "June";
  // June's at-bats sit at index 3 although its name sits at 6, so the two tables are not indexed
  // alike. No hits are entered for the month, which makes him hitless in 30 trips.
  Player(1, kBatter).MonthlyAtBats[3] = 30;
  for (const bool leftOnFirst : {false, true}) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().BatterFoundOnFirst = leftOnFirst;
    {
      ScriptedDraws draws;
      // With the flag set the script stays empty: the remark is dropped before its first draw, not
      // after one.
      if (!leftOnFirst) draws.Int(2, 1).Int(2, 2).Int(10, 1).Int(3, 1).Int(3, 1);
      DescribeMonthLine();
    }
    if (leftOnFirst) {
      EXPECT_EQ(LineCount(), 0);
      continue;
    }
    ASSERT_EQ(LineCount(), 2);
    EXPECT_EQ(Line(1), "he's hitless in June");
    EXPECT_EQ(Line(2), "in 30 trips");
  }
}

// Adds the two draws DescribeBatterSplits makes before it reaches today's line. In the platoon
// case above, 48 at-bats lead to further draws at this point; without at-bats in that split it
// moves straight on.
class TodaysLineTest : public BatterRemarksTest {
 protected:
  // The batter's lines against the pitcher's hand are too thin to tell.
  static void NoPlatoonSplit(ScriptedDraws& draws) { draws.Int(3, 1).Int(50, 1); }
};

// A perfect day is told at two for two, a hitless one at 0 for 3 but not at 0 for 2. The last case
// shows this: its hitless draw is the 1 that let the others speak, yet no line comes.
TEST_F(TodaysLineTest, APerfectOrHitlessDayIsToldWithItsEnding) {
  struct Case {
    int atBats, hits, perfect, hitless, nothing;
    const char* line;
  };
  // Entries of 0 are draws the rule does not make.
  const Case cases[] = {{2, 2, 1, 2, 0, "two for two today"},
                        {3, 0, 2, 1, 1, "nothing for three today"},
                        {3, 0, 2, 1, 2, "0 for three today"},
                        {2, 0, 1, 1, 0, nullptr}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Today().AB = static_cast<std::int16_t>(k.atBats);
    Today().H = static_cast<std::int16_t>(k.hits);
    {
      ScriptedDraws draws;
      NoPlatoonSplit(draws);
      draws.Int(2, k.perfect);
      // The draw for the ending follows only if every at-bat was a hit and the perfect draw came
      // up 1. The last case also draws 1, but with 0 hits in 2 at-bats there is no ending to
      // choose.
      if (k.atBats == k.hits && k.perfect == 1) draws.Int(10, 6);
      draws.Int(4, k.hitless);
      if (k.nothing != 0) draws.Int(3, k.nothing).Int(10, 6);
      draws.Int(10, 2);
      DescribeBatterSplits();
    }
    if (k.line == nullptr) {
      EXPECT_EQ(LineCount(), 0);
    } else {
      ASSERT_EQ(LineCount(), 1);
      EXPECT_EQ(Line(1), k.line);
    }
  }
}

TEST_F(TodaysLineTest, HisHittingWithRunnersInScoringPositionIsHeldBackAfterAGameEndedWithItsBatterOnFirst) {
  Counts().Inning = 5;
  Counts().BaseSituation = game::BaseState::Second;
  Player(1, kBatter).RispAtBats = 10;
  Player(1, kBatter).RispHits = 3;
  for (const bool leftOnFirst : {false, true}) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().BatterFoundOnFirst = leftOnFirst;
    {
      ScriptedDraws draws;
      NoPlatoonSplit(draws);
      // These values turn down today's line, so that only the remark on runners in scoring
      // position can be left. With 3 hits in 10 at-bats it reads .300.
      draws.Int(2, 2).Int(4, 2).Int(10, 2);
      if (!leftOnFirst) draws.Int(4, 1).Int(10, 9).Int(3, 1).Int(3, 2).Int(3, 2).Int(3, 2);
      DescribeBatterSplits();
    }
    if (leftOnFirst) {
      EXPECT_EQ(LineCount(), 0);
      continue;
    }
    ASSERT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(1), ".300 with runners in scoring position");
  }
}

TEST_F(TodaysLineTest, ACycleOneKindShortIsWatchedBeforeEveryLaterTimeUp) {
  SetPhrase(364, "he needs a triple for the cycle");
  // Three hits less the double and the home run leave one single, so the triple is the only kind
  // lacking.
  Today().H = 3;
  Today().Doubles = 1;
  Today().HR = 1;
  {
    ScriptedDraws draws;
    draws.Phrase(1);
    WatchForCycle();
  }
  ASSERT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "he needs a triple for the cycle");
  Today().HR = 0;
  // The hit total drops along with the home run, which keeps the single: 2 - 1 = 1. Now two kinds
  // are lacking, and the count stays at the one line already written.
  Today().H = 2;
  WatchForCycle();
  EXPECT_EQ(LineCount(), 1);
}

// The bottom of the ninth, tied 2-2, one out, the home side's runner in
// slot 5 on third and its batter up.
class WinningRunTest : public BatterRemarksTest {
 protected:
  void SetUp() override {
    BatterRemarksTest::SetUp();
    game::GameCounts& c = Counts();
    c.Inning = 9;
    c.BattingSide = 2;
    c.FieldingSide = 1;
    // Runs are indexed by side, 1 for the visitors and 2 for the home team.
    c.TeamRuns[1] = c.TeamRuns[2] = 2;
    c.Outs = 1;
    c.CurrentBatter = kBatter;
    PutRunner(3, 5);
    // The base state is set along with the runner so that both describe a man on third.
    c.BaseSituation = game::BaseState::Third;
    Player(2, 5).BaseRun = 8;
  }
};

TEST_F(WinningRunTest, AFlyBallWinsItForAHomeSluggerOnly) {
  struct Case {
    int side, homeRuns, powerDraw;
    bool told;
  };
  // 25 home runs meet the highest power draw and a Base Run 8 runner the
  // highest speed draw; 10 home runs fall short of the lowest.
  const Case cases[] = {{2, 25, 15, true}, {2, 10, 1, false}, {1, 25, 15, false}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Commentary.WalkoffRemarkHalf = 0;
    Counts().BattingSide = k.side;
    // 3 minus the side gives the other one: 3 - 2 = 1 and 3 - 1 = 2.
    Counts().FieldingSide = 3 - k.side;
    Player(k.side, kBatter).SeasonBatting.HR = static_cast<std::uint8_t>(k.homeRuns);
    // The runner must belong to the side at bat; SetUp gave this speed to the home side's slot 5
    // only.
    Player(k.side, 5).BaseRun = 8;
    {
      ScriptedDraws draws;
      draws.Int(3, 1).Int(2, 1).Int(2, 2);
      // The visitors are ruled out before the power draw. If the home batter passes it, the
      // runner's speed draw and the wording follow; if he fails it, the speed draw is skipped and
      // a different draw of 10 comes instead.
      if (k.side == 2) draws.Int(15, k.powerDraw);
      if (k.told) draws.Int(4, 4).Int(10, 1);
      if (k.side == 2 && !k.told) draws.Int(10, 10);
      ColorGameSituationRemarks();
    }
    if (k.told) {
      ASSERT_EQ(LineCount(), 1);
      EXPECT_EQ(Line(1), "a fly ball should win it");
    } else {
      EXPECT_EQ(LineCount(), 0) << k.side << " " << k.homeRuns;
    }
  }
}

TEST_F(WinningRunTest, TheWinningRunIsWatchedFromTheNinthWhateverTheScheduledLength) {
  Player(2, kBatter).SeasonBatting.HR = 25;
  struct Case {
    int scheduled, inning;
    bool told;
  };
  // The inning number alone decides. The eighth of a seven-inning game is already extra innings
  // but stays silent, while the ninth of a twelve-inning game speaks with three innings still
  // scheduled.
  const Case cases[] = {{7, 8, false}, {7, 9, true}, {12, 9, true}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Commentary.WalkoffRemarkHalf = 0;
    Counts().ScheduledInnings = k.scheduled;
    Counts().Inning = k.inning;
    {
      ScriptedDraws draws;
      draws.Int(3, 1).Int(2, 1).Int(2, 2);
      if (k.told) draws.Int(15, 15).Int(4, 4).Int(10, 1);
      ColorGameSituationRemarks();
    }
    EXPECT_EQ(LineCount(), k.told ? 1 : 0) << k.scheduled << " " << k.inning;
  }
}

}  // namespace
}  // namespace zephra::narration
