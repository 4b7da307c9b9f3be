/*
 * Checks CalcBattingLine() and the three shorter calls that fill part of the same texts. The input
 * is the player at Cursor()'s side and slot, with the stat set and the playoff and game flags
 * choosing which lines are read; the output goes to StatLines(). Index 1 of the texts is the line
 * against left-handers, 2 against right-handers and 3 both together. The calls also change their
 * surroundings: they correct the stat set, move the hand index, clear the playoff mode and repair
 * corrupt day and night lines in the player record. Tests that call more than once therefore set
 * these again.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/state.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_fixture.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

using test::Line;

// Puts the cursor on side 1, slot 7 and the replay season, and gives short access to the three
// records kept for that slot.
class BattingLineTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Cursor().CurrentSide = 1;
    Cursor().PlayerSlot = 7;
    Cursor().StatSet = 2;
  }
  PlayerRecord& Player() { return Sides().SidePlayers(1, 7); }
  PlayerRecord2& Extended() { return Sides().SidePlayers2(1, 7); }
  PlayoffStatsRecord& Playoff() { return Sides().SidePlayoffStats(1, 7); }
  StatLineResults& Out() { return StatLines(); }
};

TEST_F(BattingLineTest, EmptyPlayerShowsZeroEverywhere) {
  CalcBattingLine();
  const StatLineResults& out = Out();
  for (int i = 1; i <= 3; ++i) {
    // A zero denominator gives zero text and no failure. Rates below one start with a space, which
    // keeps them as wide as 1.000.
    EXPECT_EQ(out.AverageTexts[i], " .000");
    EXPECT_EQ(out.OnBaseTexts[i], " .000");
    EXPECT_EQ(out.SluggingTexts[i], " .000");
    EXPECT_EQ(out.RunRateTexts[i], " 0.0");
  }
  for (const std::string* text :
       {&out.PinchAverageText, &out.PinchOnBaseText, &out.PinchSluggingText, &out.ClutchAverageText,
        &out.ClutchOnBaseText, &out.ClutchSluggingText, &out.HomeAverageText, &out.HomeOnBaseText,
        &out.HomeSluggingText, &out.AwayAverageText, &out.AwayOnBaseText, &out.AwaySluggingText,
        &out.DayAverageText, &out.DayOnBaseText, &out.DaySluggingText, &out.NightAverageText,
        &out.NightOnBaseText, &out.NightSluggingText}) {
    EXPECT_EQ(*text, " .000");
  }
}

TEST_F(BattingLineTest, SplitAndOverallRates) {
  // As the rates below show, the arguments of Line() run at-bats, hits, doubles, triples, home
  // runs, walks, hit-by-pitch and sacrifice flies.
  Player().Batting(2, 1) = Line(10, 3, 1, 0, 1, 2, 1, 1);  // vs left: .300
  Player().Batting(2, 2) = Line(150, 1);                   // vs right: .007
  CalcBattingLine();
  const StatLineResults& out = Out();
  EXPECT_EQ(out.AverageTexts[1], " .300");
  EXPECT_EQ(out.AverageTexts[2], " .007");
  EXPECT_EQ(out.AverageTexts[3], " .025");               // 4 / 160
  EXPECT_EQ(out.OnBaseTexts[1], " .429");                // (3 + 2 + 1) / (10 + 2 + 1 + 1)
  EXPECT_EQ(out.SluggingTexts[1], " .700");              // (3 + 1 + 3) / 10
  EXPECT_EQ(out.OnBaseTexts[3], " .043");                // 7 / (160 + 1 + 2 + 0 + 1 - 0)
  EXPECT_EQ(out.SluggingTexts[3], " .050");              // 8 / 160
  EXPECT_EQ(out.SumPlateAppearances, 164);
  EXPECT_EQ(out.SumTotalBases, 8);
  // The passes run over the hands 1, 2 and 3, and the cursor is left on the last one.
  EXPECT_EQ(Cursor().HandIndex, 3);
}

TEST_F(BattingLineTest, PinchHomeRunShowsFullRates) {
  Player().BattingPinch = Line(1, 1, 0, 0, 1);
  CalcBattingLine();
  EXPECT_EQ(Out().PinchAverageText, "1.000");
  EXPECT_EQ(Out().PinchOnBaseText, "1.000");
  // One home run in one at-bat is four total bases, so the digit before the point can exceed 1.
  EXPECT_EQ(Out().PinchSluggingText, "4.000");
}

TEST_F(BattingLineTest, RoadLineIsReplaySeasonLessHome) {
  Player().Batting(2, 1) = Line(20, 8);
  Player().Batting(2, 2) = Line(20, 4);
  Player().BattingHome = Line(10, 6);
  // Stat set 1 has no counts here, so the road figures can only come from the replay season: 40
  // at-bats and 12 hits less the 10 and 6 at home.
  Cursor().StatSet = 1;  // the road line reads the replay season whatever the stat set
  CalcBattingLine();
  EXPECT_EQ(Out().HomeAverageText, " .600");
  EXPECT_EQ(Out().AwayAverageText, " .200");  // 6 / 30
  // After the call these two sums hold the road line, not the overall one. SumPlateAppearances
  // keeps the overall count, as the real-season test below shows with its 448.
  EXPECT_EQ(Out().SumAtBats, 30);
  EXPECT_EQ(Out().SumHits, 6);
}

TEST_F(BattingLineTest, RealSeasonTakesEightCountsFromSeasonTotals) {
  // The season totals replace the sum of the two hand lines in the overall figures only. Average 3
  // is 100 / 400, while average 1 stays 50 / 100 from its own line.
  Player().SeasonBatting = Line(400, 100, 20, 0, 10, 40);
  Player().Batting(1, 1) = Line(100, 50, 0, 0, 0, 0, 5);  // hit-by-pitch 5 stays
  Player().Batting(1, 2).SH = 3;
  // There is no stat set 5; the call falls back to 1 and writes that into the cursor, where later
  // code will find it.
  Cursor().StatSet = 5;
  CalcBattingLine();
  EXPECT_EQ(Cursor().StatSet, 1);
  EXPECT_EQ(Out().AverageTexts[3], " .250");
  EXPECT_EQ(Out().SumPlateAppearances, 400 + 5 + 40 + 3);
  // The 3 sacrifice hits count as plate appearances but are taken out of the on-base denominator:
  // 145 / 445.
  EXPECT_EQ(Out().OnBaseTexts[3], " .326");  // (100 + 40 + 5) / (448 - 3)
  EXPECT_EQ(Out().AverageTexts[1], " .500");
}

TEST_F(BattingLineTest, RunsCreatedSplitsRunningCountsByAtBats) {
  Player().Batting(2, 1) = Line(4, 2);
  Player().Batting(2, 2) = Line(4, 0);
  // Stolen bases are kept per stat set and not per hand, so each hand is given a share by its part
  // of the at-bats: 4 of 8 is one steal of the two.
  Player().BattingExtra[2].SB = 2;
  CalcBattingLine();
  // Pass 1: 2 singles, SB 2 x 0.5: A 2, B 2.25 + 0.492 = 2.742, RC 5.484 / 4.
  EXPECT_EQ(Out().RunRateTexts[1], "1.4 ");
  EXPECT_EQ(Out().RunRateTexts[2], " 0.0");  // A 0, B 0.492, less nothing
  // Pass 3: A 2, B 2.25 + 0.984 = 3.234, RC 6.468 / 8; 6 outs are under one game.
  EXPECT_EQ(Out().RunRateTexts[3], ".8 ");
  EXPECT_EQ(Out().SumWalks, 0);
}

TEST_F(BattingLineTest, StatSetThreeSplitsFollowTheGameInProgress) {
  // Stat set 3 holds the game's own line; outside a game and in playoff
  // games the playoff lines are shown instead.
  Player().Batting(3, 1) = Line(4, 2, 1);       // game: .500, slugging .750
  Playoff().PlayoffBatting[1] = Line(10, 1);    // playoffs: .100
  struct Case {
    bool gameInProgress;
    bool playoffGame;
    const char* average;
    const char* onBase;
    const char* slugging;
  };
  const Case cases[] = {
      {false, false, " .100", " .100", " .100"},
      {true, false, " .500", " .500", " .750"},
      {true, true, " .100", " .100", " .100"},
  };
  for (const Case& c : cases) {
    game::Game().GameInProgress = c.gameInProgress;
    game::Game().PlayoffGame = c.playoffGame;
    // Set anew for each case, because the call may write to the cursor.
    Cursor().StatSet = 3;
    CalcBattingLine();
    EXPECT_EQ(Out().AverageTexts[1], c.average) << c.gameInProgress << c.playoffGame;
    EXPECT_EQ(Out().OnBaseTexts[1], c.onBase) << c.gameInProgress << c.playoffGame;
    EXPECT_EQ(Out().SluggingTexts[1], c.slugging) << c.gameInProgress << c.playoffGame;
  }
}

TEST_F(BattingLineTest, PlayoffRecordGivesTheOverallTextsOutsideAGame) {
  // Four hits in four at-bats would show 1.000 if this line were read; the playoff record gives 2
  // / 8.
  Player().Batting(3, 1) = Line(4, 4);
  Playoff().PlayoffBatting[2] = Line(8, 2);
  Cursor().StatSet = 3;
  CalcBattingLine();
  EXPECT_EQ(Out().AverageTexts[3], " .250");
}

TEST_F(BattingLineTest, PlayoffGameLineIsRecordLessSnapshot) {
  Playoff().PlayoffBatting[1] = Line(12, 5);
  // The record already includes the game being played, so the counts saved at its start are
  // subtracted: 12 - 8 at-bats and 5 - 2 hits.
  game::GameStart().PlayoffStatsAtGameStart(1, 7)[1] = Line(8, 2);
  game::Game().GameInProgress = true;
  game::Game().PlayoffGame = true;
  StatModes().UsePlayoffLines = true;
  Cursor().StatSet = 3;
  CalcBattingLine();
  EXPECT_EQ(Out().AverageTexts[3], " .750");  // 3 hits in the game's 4 at-bats
}

TEST_F(BattingLineTest, PlayoffLineModeIsClearedByTheCall) {
  Playoff().PlayoffBatting[1] = Line(10, 4);
  // The mode serves one call only. It overrides stat set 2 from the fixture, whose lines are
  // empty, and a caller who wants playoff lines again must set it again.
  StatModes().PlayoffLineMode = true;
  CalcBattingLine();
  EXPECT_EQ(Out().AverageTexts[3], " .400");
  EXPECT_FALSE(StatModes().PlayoffLineMode);
}

// For the spare slot the call stops early: on-base text 1 is emptied, the pinch text keeps its old
// value, and the playoff mode is not cleared.
TEST_F(BattingLineTest, SpareSlotGetsOnlyAverages) {
  Cursor().PlayerSlot = kSpareSlot;
  Sides().SidePlayers(1, kSpareSlot).Batting(2, 1) = Line(3, 1);
  StatLines().PinchAverageText = "old";
  StatLines().OnBaseTexts[1] = "old";
  StatModes().PlayoffLineMode = true;
  Sides().SidePlayoffStats(1, kSpareSlot).PlayoffBatting[1] = Line(3, 1);
  CalcBattingLine();
  EXPECT_EQ(Out().AverageTexts[3], " .333");
  EXPECT_EQ(Out().OnBaseTexts[1], "");
  EXPECT_EQ(Out().PinchAverageText, "old");
  EXPECT_TRUE(StatModes().PlayoffLineMode);
}

// The slot is checked before anything is written, so even the invalid stat set 9 stays, where a
// valid slot would have it replaced by 1.
TEST_F(BattingLineTest, SlotOutsideTheTablesChangesNothing) {
  Cursor().PlayerSlot = 0;
  Cursor().StatSet = 9;
  StatLines().AverageTexts[1] = "old";
  CalcBattingLine();
  EXPECT_EQ(Out().AverageTexts[1], "old");
  EXPECT_EQ(Cursor().StatSet, 9);
}

TEST_F(BattingLineTest, CorruptDayAndNightLinesAreCleared) {
  // 1001 at-bats is the first count treated as corrupt; the last check below shows that 1000 is
  // still accepted.
  BattingStatLine corrupt = Line(1001, 300, 10, 2, 5, 40, 3, 2);
  corrupt.K = 90;
  corrupt.RBI = 60;
  corrupt.IBB = 4;
  corrupt.SH = 1;
  Extended().DayNightBatting[1] = corrupt;
  Extended().DayNightAgainst[1] = corrupt;
  Extended().DayNightBatting[2] = corrupt;
  Extended().DayNightAgainst[2] = corrupt;
  CalcBattingLine();

  // The repair is written to the stored records, and the two differ. For the day line both batting
  // and against lose everything but IBB.
  BattingStatLine dayCleared;
  dayCleared.IBB = 4;
  EXPECT_EQ(Extended().DayNightBatting[1], dayCleared);
  EXPECT_EQ(Extended().DayNightAgainst[1], dayCleared);
  // For the night line batting also keeps K and RBI, and the against line is left as it is.
  BattingStatLine nightCleared;
  nightCleared.K = 90;
  nightCleared.RBI = 60;
  nightCleared.IBB = 4;
  EXPECT_EQ(Extended().DayNightBatting[2], nightCleared);
  EXPECT_EQ(Extended().DayNightAgainst[2], corrupt);
  // The text is zero because the repair comes before the rates are worked out; 300 / 1001 would
  // have shown .300.
  EXPECT_EQ(Out().NightAverageText, " .000");

  Extended().DayNightBatting[1] = Line(1000, 250);
  CalcBattingLine();
  EXPECT_EQ(Extended().DayNightBatting[1].AB, 1000);
  EXPECT_EQ(Out().DayAverageText, " .250");
}


// The power rating reads only the two slugging texts, the depth-chart
// ranking the on-base, slugging and runs-created texts, a box score's
// batting line the three overall rates: each short call leaves what it
// fills, the repaired day and night lines, the cursors and the playoff mode
// as the whole line does.
TEST_F(BattingLineTest, TheShortCallsTextsAreTheWholeLinesOnes) {
  struct Case {
    const char* Name;
    int Slot;
    int StatSet;
    bool GameInProgress;
    bool PlayoffMode;
    bool Corrupt;
  };
  const Case cases[] = {
      {"real season", 7, 1, false, false, false},
      {"replay season in playoff mode", 7, 2, false, true, false},
      {"stat set 3 in a game", 7, 3, true, false, false},
      {"stat set 3 outside a game", 7, 3, false, false, false},
      {"a stat set out of range", 7, 9, false, false, false},
      {"corrupt day and night lines", 7, 1, false, false, true},
      {"the spare slot", kSpareSlot, 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Everything a call leaves behind that a caller could notice. Texts outside the group under
    // test stay empty in both results, so the comparison does not demand that a short call fill
    // them.
    struct Seen {
      std::string Left, Right;
      std::array<std::string, 5> Chart;  // on-base 1 and 2, runs created 1..3
      std::array<std::string, 3> Overall;  // average, on-base and slugging 3
      BattingStatLine Day, Night;
      int StatSet = 0, HandIndex = 0;
      bool PlayoffMode = false;
      bool operator==(const Seen&) const = default;
    };
    enum class Reads { Slugging, Chart, Overall };
    // Builds the whole input again on each run, since the call before it may have repaired the day
    // and night lines, changed the stat set or cleared the playoff mode. Otherwise the second call
    // of a pair would start from a different state.
    const auto run = [&](void (*calc)(), Reads reads) {
      PlayerRecord& player = Sides().SidePlayers(1, c.Slot);
      PlayerRecord2& extended = Sides().SidePlayers2(1, c.Slot);
      for (int set = 1; set <= 3; ++set) {
        // The counts differ between stat sets, so reading the wrong one shows: 12 hits are .293 in
        // 41 at-bats, but .286 in 42 and .279 in 43.
        player.Batting(set, 1) = Line(40 + set, 12, 3, 1, 2);
        player.Batting(set, 2) = Line(90, 20 + set, 5, 0, 4);
      }
      Sides().SidePlayoffStats(1, c.Slot).PlayoffBatting[1] = Line(9, 4, 2);
      const BattingStatLine dayNight = c.Corrupt ? Line(1001, 300, 10, 2, 5, 40, 3, 2) : Line(30, 9);
      extended.DayNightBatting[1] = extended.DayNightBatting[2] = dayNight;
      game::Game().GameInProgress = c.GameInProgress;
      StatModes().PlayoffLineMode = c.PlayoffMode;
      Cursor().PlayerSlot = c.Slot;
      Cursor().StatSet = c.StatSet;
      // Starts outside the hands 1 to 3, so the value seen afterwards shows whether the call moved
      // it.
      Cursor().HandIndex = 0;
      // Stat set 9 has no entry of its own; its counts go to set 1, the one the calls fall back
      // to.
      player.BattingExtra[c.StatSet <= 3 ? c.StatSet : 1].SB = 6;
      player.BattingExtra[c.StatSet <= 3 ? c.StatSet : 1].GIDP = 3;
      for (auto* table : {&StatLines().AverageTexts, &StatLines().SluggingTexts, &StatLines().OnBaseTexts,
                          &StatLines().RunRateTexts}) {
        // A text that the whole line fills and the short call misses would still read old, and the
        // comparison would fail.
        for (std::string& text : *table) text = "old";
      }
      calc();
      const StatLineResults& out = StatLines();
      Seen seen{out.SluggingTexts[1], out.SluggingTexts[2], {}, {}, extended.DayNightBatting[1],
                extended.DayNightBatting[2], Cursor().StatSet, Cursor().HandIndex, StatModes().PlayoffLineMode};
      if (reads == Reads::Chart) {
        seen.Chart = {out.OnBaseTexts[1], out.OnBaseTexts[2], out.RunRateTexts[1], out.RunRateTexts[2],
                      out.RunRateTexts[3]};
      }
      if (reads == Reads::Overall) {
        // The overall call is not held to the split slugging texts, so they are blanked in both
        // results.
        seen.Left = seen.Right = "";
        seen.Overall = {out.AverageTexts[3], out.OnBaseTexts[3], out.SluggingTexts[3]};
      }
      return seen;
    };
    const struct {
      void (*calc)();
      Reads reads;
    } shortCalls[] = {{CalcSluggingTexts, Reads::Slugging}, {CalcChartTexts, Reads::Chart},
                      {CalcOverallRateTexts, Reads::Overall}};
    for (const auto& call : shortCalls) {
      // A scoped enum cannot be streamed, so the failure message shows a number: 0 slugging, 1
      // chart, 2 overall.
      const int reads = static_cast<int>(call.reads);
      const Seen whole = run(CalcBattingLine, call.reads);
      const Seen part = run(call.calc, call.reads);
      EXPECT_EQ(part.Left, whole.Left) << reads;
      EXPECT_EQ(part.Right, whole.Right) << reads;
      EXPECT_EQ(part.Chart, whole.Chart) << reads;
      EXPECT_EQ(part.Overall, whole.Overall) << reads;
      // The checks above name the text that differs; this one also covers the day and night lines,
      // both cursors and the playoff mode.
      EXPECT_TRUE(part == whole) << reads;
    }
  }
}

}  // namespace
}  // namespace zephra::store
