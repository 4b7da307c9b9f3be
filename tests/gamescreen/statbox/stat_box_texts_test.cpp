/*
 * Pins the texts of the statistics boxes: column headers, season rows, today's lines, the
 * situational note, the batter's day and the fatigue phrase. The functions take plain facts and,
 * where chance plays a part, a draw function, so a script of answers makes every result
 * repeatable. Header and row tests share the column widths, and exact strings catch a cell that
 * shifts. The note test also checks which draws were asked for, because their number and order are
 * part of the behaviour.
 */
#include "gamescreen/statbox/stat_box_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zephra::gamescreen {
namespace {

// Draws answered from a script (then 2, which no one-in-n takes), each
// bound recorded.
struct ScriptedDraws {
  explicit ScriptedDraws(std::vector<int> script) : answers(std::move(script)) {}
  std::vector<int> answers;
  std::vector<int> bounds;
  std::size_t next = 0;
  BoxDraw Draw() {
    // The function handed out keeps a pointer to this object, so the object must outlive it.
    return [this](int n) {
      bounds.push_back(n);
      return next < answers.size() ? answers[next++] : 2;
    };
  }
};

// Nine ints in a row compile in any order, so mind the sequence. H includes the doubles, triples
// and homers; SH and SF are not set here and have to be added by the caller.
store::BattingCounts Counts(int ab, int h, int doubles, int triples, int hr, int bb, int k, int rbi, int hbp = 0) {
  store::BattingCounts c;
  c.AB = ab;
  c.H = h;
  c.Doubles = doubles;
  c.Triples = triples;
  c.HR = hr;
  c.BB = bb;
  c.K = k;
  c.RBI = rbi;
  c.HBP = hbp;
  return c;
}

TEST(StatBoxTexts, ColumnNamesAreComparedTrimmedAndUpperCased) {
  store::Array1<store::FixedText<4>, 0, 15> stored;
  const char* names[] = {"Ob", "Slug", " Avg", "----", "", "k"};
  // Entries 1 to 6 are filled and entry 0 is left alone. The dashes and the blank name mark unused
  // columns and drop out, leaving four names.
  for (int i = 0; i < 6; ++i) stored[i + 1].Set(names[i]);
  const std::vector<std::string> columns = ChosenColumns(stored);
  EXPECT_EQ(columns, (std::vector<std::string>{"OB", "SLUG", "AVG", "K"}));
  // Three blanks stand over the row tag, then OB, SLUG and AVG take 6 characters and K takes 4.
  EXPECT_EQ(HeaderText(columns, BatterColumnWidth), "       OB  SLUG   AVG   K");
  EXPECT_EQ(HeaderText({"XYZ", "GIDP"}, BatterColumnWidth), "   XYZ GIDP");
  EXPECT_EQ(HeaderText({"WHIP", "ERA"}, PitcherColumnWidth), "      WHIP   ERA");
}

TEST(StatBoxTexts, BatterRowsShowCountsAndRates) {
  BatterRowFacts f;
  f.Counts = Counts(400, 120, 30, 2, 25, 60, 90, 88);
  f.Counts.SH = 3;
  f.Counts.SF = 5;
  f.Counts.HBP = 7;  // not a plate appearance of the box
  f.Extra.G = 150;
  f.Extra.R = 77;
  f.Extra.SB = 12;
  f.Average = 0.3;
  f.OnBase = 0.35;
  f.Slugging = 1.25;
  const std::vector<std::string> columns = {"G", "PA", "XB", "R", "SB", "AVG", "OB", "SLUG", "OPS", "ZZ"};
  // PA is 400 + 60 + 3 + 5 = 468 and XB is 30 + 2 + 25 = 57. SLUG is capped at 1.000, but OPS adds
  // the uncapped 1.25 to .35 and gives 1.600. The unknown column ZZ adds nothing.
  EXPECT_EQ(BatterRowText(" R ", columns, f), " R  150 468  57  77 12  .300  .350 1.000 1.600");

  struct Case {
    double ops;
    const char* shown;
  };
  const Case cases[] = {{1.6, "1.600"}, {1.0, "1.000"}, {0.75, ".750"}, {0, ".000"}, {2.1234, "2.123"}};
  for (const Case& c : cases) EXPECT_EQ(OpsCell(c.ops), c.shown) << c.ops;
  EXPECT_EQ(RateCell(1.25), "1.000");
  EXPECT_EQ(RateCell(1.0), "1.000");
  EXPECT_EQ(RateCell(0.2866), ".287");
}

TEST(StatBoxTexts, PitcherRowsShowInningsAndRatesPerNine) {
  PitcherRowFacts f;
  f.Against = Counts(300, 80, 0, 0, 9, 30, 99, 0);
  f.Wins = 8;
  f.Losses = 4;
  f.Saves = 1;
  f.Runs = 40;
  f.EarnedRuns = 35;
  f.Outs = 271;  // 90.1 innings
  f.EarnedRunAverage = 3.4889;
  f.Innings = 90.1;
  f.OpponentAverage = 0.2667;
  const std::vector<std::string> columns = {"ERA", "W", "SV", "IP", "R", "ER", "AVG", "WHIP", "H/9", "K/9", "W/9"};
  // The rates work from the 271 outs, not from the printed 90.1: WHIP is 110 / 90.333 = 1.218,
  // where 90.1 would give 1.221. K/9 is 99 * 27 / 271, or 9.9.
  EXPECT_EQ(PitcherRowText(" C ", columns, f), " C   3.49  8  1  90.1  40  35  .267  1.218  8.0  9.9  3.0");

  PitcherRowFacts none;
  none.Innings = 6;
  // Without outs the rates print as zero instead of dividing by zero, while IP still comes from
  // the Innings field.
  EXPECT_EQ(PitcherRowText(" R ", {"IP", "WHIP", "HR/9"}, none), " R      6   .000  0.0");
}

// The hits/at-bats part needs an at-bat, and a count of one drops its number, so one walk alone
// reads BB. Zero counts are left out, down to an empty text for no plate appearance.
TEST(StatBoxTexts, TodaysBatterLine) {
  struct Case {
    const char* name;
    store::BattingCounts today;
    const char* text;
  };
  const Case cases[] = {
      {"no plate appearance", Counts(0, 0, 0, 0, 0, 0, 0, 0), ""},
      {"a walk only", Counts(0, 0, 0, 0, 0, 1, 0, 0), "BB"},
      {"hit by a pitch only", Counts(0, 0, 0, 0, 0, 0, 0, 0, 1), "HBP"},
      {"1 for 1, 2 runs in", Counts(1, 1, 0, 0, 0, 0, 0, 2), "1/1  2-RBI"},
      {"1 for 3, 1 run in", Counts(3, 1, 0, 0, 0, 0, 0, 1), "1/3   RBI"},
      {"2 for 4, a homer", Counts(4, 2, 0, 0, 1, 0, 1, 3), "2/4  HR  3-RBI  K"},
      {"everything twice", Counts(5, 4, 2, 2, 0, 2, 2, 2, 2), "4/5  2-BB  2-2B  2-3B  2-RBI  2-HBP  2-K"},
      {"0 for 2", Counts(2, 0, 0, 0, 0, 0, 2, 0), "0/2  2-K"},
  };
  for (const Case& c : cases) EXPECT_EQ(BatterTodayText(c.today), c.text) << c.name;
}

TEST(StatBoxTexts, TodaysPitcherLine) {
  // In order: outs, runs, earned runs, hits, homers, walks, strikeouts. The flag in the calls
  // below swaps the dashes for blanks.
  const PitcherToday two{6, 2, 2, 3, 0, 1, 4};
  EXPECT_EQ(PitcherTodayText(two, false), "2 IP  2-R  2-ER  3-H 1-BB  4-K");
  EXPECT_EQ(PitcherTodayText(two, true), "2 IP  2 R 2 ER 3 H  1 BB  4 K");
  EXPECT_EQ(PitcherTodayText({7, 0, 0, 0, 1, 0, 0}, false), "2.1 IP  1-HR");
  EXPECT_EQ(PitcherTodayText({}, false), "0 IP");
  EXPECT_EQ(InningsText(20), "6.2");
}

// A batter for whom no note holds yet; a case adds just the facts it is about.
NoteFacts Batter() {
  NoteFacts f;
  f.Name = "Ruiz";
  f.Inning = 3;
  return f;
}

TEST(StatBoxTexts, TheLastNoteThatHoldsIsShown) {
  struct Case {
    const char* name;
    NoteFacts facts;
    std::vector<int> draws;
    const char* note;
  };
  std::vector<Case> cases;
  {
    NoteFacts f = Batter();
    f.HitsToday = 3;
    f.RunsBattedInToday = 3;
    // Both notes hold here, and the later rule replaces the earlier one.
    cases.push_back({"hits after runs batted in", f, {}, "Ruiz: 3 hits today"});
  }
  {
    NoteFacts f = Batter();
    f.RunnerOnFirstOnly = true;
    f.RunnersOn = 1;
    f.RunnerName = "Speedy";
    f.RunnerSeasonSteals = 40;
    // 40 steals pass with a first draw of 30 and fail with 35; the second draw has to be 1 as
    // well.
    cases.push_back({"the runner's steals", f, {30, 1}, "Speedy: 40 steals on the season"});
    cases.push_back({"the runner's steals not drawn", f, {30, 2}, ""});
    cases.push_back({"too few steals for the draw", f, {35, 1}, ""});
  }
  {
    NoteFacts f = Batter();
    f.SeasonHomeRuns = 41;
    // The third draw sets the bar: 41 homers pass with 11 and fail with 12.
    cases.push_back({"season homers", f, {1, 1, 11, 1}, "Ruiz: 41 HR's on the season"});
    cases.push_back({"season homers short", f, {1, 1, 12, 1}, ""});
  }
  {
    NoteFacts f = Batter();
    f.HittingStreak = 9;
    // A streak of 9 passes with a fifth draw of 4 and fails with 5. A hit today rules the note
    // out, whatever is drawn.
    cases.push_back({"a streak", f, {1, 2, 1, 2, 4}, "Ruiz: 9 game hitting streak"});
    cases.push_back({"a streak too short", f, {1, 2, 1, 2, 5}, ""});
    f.HitsToday = 1;
    cases.push_back({"a streak with a hit today", f, {1, 2, 1, 2, 1}, ""});
  }
  {
    NoteFacts f = Batter();
    f.BasesLoaded = true;
    f.RunnersOn = 3;
    f.GrandSlams = 1;
    // The empty script shows that this note depends on no draw of 1.
    cases.push_back({"one grand slam", f, {}, "Ruiz: 1 grand slam on the season"});
    f.GrandSlams = 2;
    cases.push_back({"grand slams", f, {}, "Ruiz: 2 grand slams on the season"});
  }
  {
    NoteFacts f = Batter();
    f.GameWinningRunsBattedIn = 1;
    f.HomeBatting = true;
    f.Inning = 9;
    f.RunnersOn = 1;
    f.FieldingRuns = 4;
    f.BattingRuns = 3;
    // The home side trails 4 to 3 in the ninth with a runner on, and the sixth draw is 1. Changing
    // that draw or the inning silences the note.
    cases.push_back({"a game-winning chance", f, {1, 2, 1, 2, 1, 1}, "Ruiz: 1 game winning RBI on the season"});
    cases.push_back({"a game-winning chance not drawn", f, {1, 2, 1, 2, 1, 2}, ""});
    f.Inning = 8;
    cases.push_back({"before the ninth", f, {1, 2, 1, 2, 1, 1}, ""});
  }
  for (const Case& c : cases) {
    ScriptedDraws draws{c.draws};
    EXPECT_EQ(SituationalNote(c.facts, draws.Draw()), c.note) << c.name;
    // The same six bounds are asked for in the same order whether or not a note comes out, so the
    // facts of the game cannot shift the draws that follow.
    EXPECT_EQ(draws.bounds, (std::vector<int>{30, 3, 30, 3, 5, 3})) << c.name;
  }
}

TEST(StatBoxTexts, TheBattersDayListsHisPlateAppearances) {
  const std::vector<LogLine> log = {
      {1, "Ruiz singles to left"},   {1, "Ruiz fouls off a foul ball"},
      {3, "[ME] Ruiz walks"},        {4, "Ruiz grounds to short, 1 out"},
      {6, "Ruizzz is someone else"}, {11, "Smith flies out"},
      {12, "Ruiz doubles"},
  };
  // The foul and the other man's line go, as do the bracketed tag and the outs at the end. The
  // name is matched as a prefix, so Ruizzz counts too; the first two characters after it are put
  // in capitals, which turns " singles" into " Singles" and "zz" into "ZZ".
  const std::vector<std::string> lines = BatterDayLines(log, "Ruiz");
  EXPECT_EQ(lines, (std::vector<std::string>{"1st  Singles to left", "3rd  Walks", "4th  Grounds to short",
                                             "6th ZZ is someone else", "12th  Doubles"}));

  std::vector<LogLine> many(25, LogLine{2, "Ruiz pops up"});
  EXPECT_EQ(BatterDayLines(many, "Ruiz").size(), static_cast<std::size_t>(kBatterDayLines));
  // An empty name is a prefix of every line, so it needs its own rule to give no lines.
  EXPECT_TRUE(BatterDayLines(log, "").empty());
}

TEST(StatBoxTexts, TheFatiguePhraseIsDueNearTheLimit) {
  struct Case {
    int pitches, limit, rest, draw;
    bool due;
  };
  const Case cases[] = {
      {80, 100, 0, 1, true},   // 80 + 30 reaches 100
      {80, 120, 0, 1, false},  // 110 short of 120, 80 under 90
      {120, 160, 0, 1, true},  // three quarters of a limit over 99
      {70, 99, 0, 1, true},    // 100 reaches 99
      {60, 99, 0, 1, false},   // 90; the three-quarter rule needs a limit over 99
      {75, 105, -2, 2, true},  // a tired arm changes nothing the first rule leaves
      {74, 105, -2, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FatiguePhraseDue(c.pitches, c.limit, c.rest, c.draw), c.due)
        << c.pitches << "/" << c.limit << " rest " << c.rest << " draw " << c.draw;
  }
}

// With no script the margin x is pitches less limit, and the first rows sit on the edges of its
// bands: -21 and -20, -4 and -3, 14 and 15. Scripted draws of 1 choose another wording for the
// same band or, in the last row, move x itself.
TEST(StatBoxTexts, TheFatigueWordsFollowThePitchesPastTheLimit) {
  struct Case {
    int pitches, limit;
    std::vector<int> draws;  // after them every draw is 2
    const char* words;
  };
  const Case cases[] = {
      {97, 100, {}, "may be tired"},    // x = -3
      {96, 100, {}, "is okay"},         // x = -4
      {79, 100, {}, "is strong"},       // x = -21
      {80, 100, {}, "is okay"},         // x = -20
      {104, 100, {}, "is tired"},       // x = 4
      {115, 100, {}, "is very tired"},  // x = 15
      {114, 100, {}, "is tired"},
      {79, 100, {8, 2, 1}, "looks strong"},
      {96, 100, {1, 2, 2, 1}, "appears okay"},
      {96, 100, {5, 2, 2, 2, 1}, "seems fine"},
      {97, 100, {1, 2, 2, 2, 1, 1}, "appears to be tiring"},
      {97, 100, {1, 2, 2, 2, 1, 2, 2, 1}, "has some left"},
      {104, 100, {1, 2, 2, 1}, "is out of gas"},
      {130, 100, {1, 2, 2, 1}, "has a sore arm"},
      {130, 100, {1, 2, 2, 2, 1, 1}, "has a sore arm"},  // 130 > 100 + 20 + 1
      {130, 100, {1, 2, 2, 2, 1, 10}, "is very tired"},  // not past 100 + 20 + 10
      {100, 100, {1, 1, 5, 1}, "is tired"},              // margin 5 - 1 puts x at 4
  };
  for (const Case& c : cases) {
    ScriptedDraws draws{c.draws};
    EXPECT_EQ(FatigueWords(c.pitches, c.limit, draws.Draw()), c.words) << c.pitches << "/" << c.limit;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
