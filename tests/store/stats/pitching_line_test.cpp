/*
 * Checks the texts CalcPitchingLine produces for the pitcher the cursor points at: earned run
 * average, innings and opponents' rates. Each test fills that player's records, sets the stat set
 * where needed and reads the shared StatLines() results. Later tests cover the cases where the
 * source of the numbers changes: the real season, playoff lines and a stat set that does not
 * exist.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "store/state/state.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_fixture.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

using test::Line;

class PitchingLineTest : public test::StoreTest {
 protected:
  // The cursor must name the same side 2 and slot 12 as Player() and Playoff(), or the tests would
  // fill one player and calculate another.
  void SetUp() override {
    StoreTest::SetUp();
    Cursor().CurrentSide = 2;
    Cursor().PlayerSlot = 12;
    Cursor().StatSet = 2;
  }
  PlayerRecord& Player() { return Sides().SidePlayers(2, 12); }
  PlayoffStatsRecord& Playoff() { return Sides().SidePlayoffStats(2, 12); }
  StatLineResults& Out() { return StatLines(); }
};

// The average is earned runs times 27 over outs, so 7 and 60 give 189 / 60 = 3.15; with no outs it
// is 0. The digit after the point in innings counts leftover outs: 47 outs are 15 innings and 2.
TEST_F(PitchingLineTest, EarnedRunAverageAndInnings) {
  struct Case {
    int earnedRuns;
    int outs;
    const char* era;
    const char* innings;
  };
  const Case cases[] = {
      {10, 90, "3", " 30.0"}, {7, 60, "3.15", " 20.0"}, {5, 0, "0", " 0.0"},  {0, 1, "0", " 0.1"},
      {1, 2, "13.5", " 0.2"}, {4, 47, "2.3", " 15.2"},  {2, 3, "18", " 1.0"}, {30, 301, "2.69", " 100.1"},
      {1, 36, ".75", " 12.0"},
  };
  for (const Case& c : cases) {
    Player().Pitching[2].ER = static_cast<std::int16_t>(c.earnedRuns);
    Player().Pitching[2].Outs = static_cast<std::int16_t>(c.outs);
    CalcPitchingLine();
    EXPECT_EQ(Out().ScratchNumberText, c.era) << c.earnedRuns << "/" << c.outs;
    EXPECT_EQ(Out().ScratchNumberText2, c.innings) << c.outs;
  }
}

TEST_F(PitchingLineTest, UnfacedPitcherShowsZeroRates) {
  // With no at-bats the rates must come out as zero without a division by zero.
  CalcPitchingLine();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Out().OpponentAverageTexts[i], " .000");
    EXPECT_EQ(Out().OpponentOnBaseTexts[i], " .000");
    EXPECT_EQ(Out().OpponentSluggingTexts[i], " .000");
  }
  EXPECT_EQ(Out().AwayAverageText, " .000");
  EXPECT_EQ(Cursor().HandIndex, 3);
}

TEST_F(PitchingLineTest, OpponentRatesBySplitOverallAndPlace) {
  Player().Against(2, 1) = Line(40, 10, 2, 0, 1, 5);
  Player().Against(2, 2) = Line(60, 12);
  Player().AgainstHome = Line(50, 15);
  // Night figures come from the player's second record, not from the one that holds the splits.
  Sides().SidePlayers2(2, 12).DayNightAgainst[2] = Line(20, 7);
  CalcPitchingLine();
  EXPECT_EQ(Out().OpponentAverageTexts[1], " .250");
  EXPECT_EQ(Out().OpponentAverageTexts[2], " .200");
  EXPECT_EQ(Out().OpponentAverageTexts[3], " .220");
  EXPECT_EQ(Out().OpponentOnBaseTexts[1], " .333");    // 15 / 45
  EXPECT_EQ(Out().OpponentSluggingTexts[1], " .375");  // 15 / 40
  EXPECT_EQ(Out().OpponentOnBaseTexts[3], " .257");    // 27 / 105
  EXPECT_EQ(Out().HomeAverageText, " .300");
  // There is no away line of its own: it is the overall line less the home line, at-bats 100 - 50
  // and hits 22 - 15.
  EXPECT_EQ(Out().AwayAverageText, " .140");  // 7 / 50
  EXPECT_EQ(Out().NightAverageText, " .350");
  EXPECT_EQ(Out().SumAtBats, 100);
}

TEST_F(PitchingLineTest, StatSetFourIsTheRealSeasonWithAllItsTotals) {
  Player().SeasonAgainst = Line(200, 50, 0, 0, 0, 10, 2);
  Player().Against(1, 1) = Line(100, 40, 0, 0, 0, 0, 9);
  Cursor().StatSet = 4;
  CalcPitchingLine();
  // Stat set 4 is turned into 1 in the cursor itself, so a caller sees the change afterwards.
  EXPECT_EQ(Cursor().StatSet, 1);
  EXPECT_EQ(Out().OpponentAverageTexts[3], " .250");
  // The overall figures come from the season line: 2 hit batters there, not the 9 of the split.
  EXPECT_EQ(Out().SumHitByPitch, 2);
  EXPECT_EQ(Out().OpponentAverageTexts[1], " .400");
}

TEST_F(PitchingLineTest, PlayoffGamesMovePlayoffLinesButNotTheEarnedRunAverage) {
  Player().Against(3, 1) = Line(10, 5);
  Player().Pitching[3].ER = 1;
  Player().Pitching[3].Outs = 9;
  Playoff().PlayoffAgainst[1] = Line(20, 2);
  Playoff().PlayoffPitching.G = 2;
  Playoff().PlayoffPitching.Outs = 30;
  Cursor().StatSet = 3;
  CalcPitchingLine();
  // 2 hits in 20 at-bats from the playoff record replace the 5 in 10 of stat set 3.
  EXPECT_EQ(Out().OpponentAverageTexts[1], " .100");
  EXPECT_EQ(Out().OpponentAverageTexts[3], " .100");
  EXPECT_EQ(Out().ScratchNumberText, "3");
  EXPECT_EQ(Out().ScratchNumberText2, " 3.0");  // outside a playoff game: the stat set's outs

  game::Game().PlayoffGame = true;
  CalcPitchingLine();
  // During a playoff game the innings come from the 30 playoff outs; once a text box score is
  // under way they return to the 9 outs of the stat set.
  EXPECT_EQ(Out().ScratchNumberText2, " 10.0");
  StatModes().TextBoxScoreUnderWay = true;
  CalcPitchingLine();
  EXPECT_EQ(Out().ScratchNumberText2, " 3.0");
}

TEST_F(PitchingLineTest, BadStatSetStopsAfterEmptyingTheTexts) {
  Out().OpponentAverageTexts[1] = "old";
  Out().ScratchNumberText = "old";
  Out().ScratchNumberText2 = "kept";
  StatModes().PlayoffLineMode = true;
  Cursor().StatSet = 7;
  CalcPitchingLine();
  EXPECT_EQ(Out().OpponentAverageTexts[1], "");
  EXPECT_EQ(Out().ScratchNumberText, "");
  // The second scratch text is not among those emptied before the stat set is checked, so it keeps
  // its old value.
  EXPECT_EQ(Out().ScratchNumberText2, "kept");
  EXPECT_FALSE(StatModes().PlayoffLineMode);
}

}  // namespace
}  // namespace zephra::store
