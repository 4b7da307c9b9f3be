/*
 * Covers the small indicators around the field: runner labels, pitch count, bullpen list,
 * pinch-runner announcements, team logos and weather. The first tests call the pure text functions
 * with tables of values. The others set up the shared game, setup and league state, call a drawing
 * routine and read the controls back from the GameScreen table, or the queued narration and
 * bullpen rows from Drawing(). Several tests draw repeatedly, since a later draw must also hide or
 * clear what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/indicators/indicator_texts.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "gamescreen/drawing_test.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

TEST(IndicatorTexts, JumpGrades) {
  struct Case {
    int percent;
    bool held;
    int grade;
  };
  // Held and free runners are graded on different scales. At 80 percent a held runner gets 7 and a
  // free one 6. The rows sit at the edges of the bands: 64 and 65 separate grades 5 and 6 for a
  // held runner, while a free one goes from 0 at 30 straight to 2 at 31.
  const Case cases[] = {
      {64, true, 5}, {65, true, 6}, {75, true, 7}, {80, true, 7}, {85, true, 8}, {94, true, 8}, {95, true, 9},
      {30, false, 0}, {31, false, 2}, {41, false, 3}, {51, false, 4}, {61, false, 5}, {70, false, 5},
      {71, false, 6}, {80, false, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(JumpGrade(c.percent, c.held), c.grade) << c.percent << " " << c.held;
}

TEST(IndicatorTexts, WindLabel) {
  struct Case {
    int speed;
    const char* direction;
    const char* precipitation;
    const char* caption;
  };
  // The caption shortens the direction and puts the speed after a carriage return. Speed 0 reads
  // Calm whatever the direction, and a dome replaces the wind altogether, even at 15 mph. Rain
  // leaves the wind text as it is.
  const Case cases[] = {
      {12, "Out to CF", "None", "Out CF\r12 mph"}, {7, "In from LCF", "None", "In LCF\r7 mph"},
      {5, "Left to Right", "None", "L to R\r5 mph"}, {5, "Right to Left", "Rain", "R to L\r5 mph"},
      {0, "Out to CF", "None", "Calm"},            {15, "Out to LF", "Dome", "Dome"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindCaption(c.speed, c.direction, c.precipitation), c.caption) << c.direction;
}

TEST(IndicatorTexts, BullpenRows) {
  // Status 1 is warming and 2 is ready; exclamation marks come with the number of warm-ups, the
  // first for a ready pitcher between 6 and 7.
  EXPECT_EQ(BullpenStatusWord(1, 9), "Warming!!!");
  EXPECT_EQ(BullpenStatusWord(2, 6), "Ready");
  EXPECT_EQ(BullpenStatusWord(2, 7), "Ready!");
  // The name is cut to 11 letters and 47 is shown as 45. With both flags false the whole bracket
  // is left out, so the 40 in the second row does not appear.
  EXPECT_EQ(BullpenRow("BOS", "L", "Wakefieldington", true, 47, true, "Ready"), "BOS L Wakefieldin(45-s) Ready");
  EXPECT_EQ(BullpenRow("BOS", "R", "Lowe", false, 40, false, "Warming"), "BOS R Lowe Warming");
}

constexpr int kRunner = 12;
constexpr int kPitcher = 20;

class IndicatorsTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    store::Teams(3).Abbreviation.Set("BOS");
    store::Teams(4).Abbreviation.Set("DEN");
    game::GameState& g = game::Game();
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    store::PlayerRecord& runner = store::Sides().SidePlayers(1, kRunner);
    runner.ShortName.Set("Damon");
    runner.LastName.Set("Damon");
    runner.FirstName.Set("Johnny");
    runner.BaseRun = 8;
    // The labels are placed relative to the park picture, so its size fixes the coordinates
    // expected below: right edge 14400, bottom edge 10800.
    GameScreen().SetRect("ParkImage", {0, 0, 14400, 10800});
    GameScreen().SetRect("HoldLabel", {0, 0, 300, 200});
  }

  static const ControlEntry& Control(const std::string& name) { return GameScreen().Get(name); }
};

TEST_F(IndicatorsTest, RunnerLabelsCarryTheJumpGradeAndTheHoldLabelFollowsFirstBase) {
  game::GameState& g = game::Game();
  g.Counts.RunnerOnBase[1] = kRunner;
  g.Records.BasePercent[1] = 80;
  g.Play.Calls.FirstBaseHoldMode = game::FirstBaseHold::Behind;
  DrawRunnerLabels();
  // The runner on first is graded on the held scale even with the fielder playing behind him, so
  // 80 percent gives J7. The same figure on second base gives J6 further down.
  EXPECT_EQ(Control("RunnerLabel2(1)").Caption, " 8 Damon J7 ");
  EXPECT_EQ(Control("RunnerLabel2(1)").ToolTip, "Click to pinch run for Damon.");
  EXPECT_EQ(Control("RunnerLabel2(1)").Fore, store::Teams(3).RoadForeColor);
  EXPECT_TRUE(Control("RunnerLabel2(1)").Visible);
  EXPECT_TRUE(Control("HoldLabel").Visible);
  EXPECT_EQ(Control("HoldLabel").Caption, "B");
  EXPECT_EQ(Control("HoldLabel").ToolTip, "Playing behind the runner");

  g.Counts.RunnerOnBase[2] = kRunner;
  g.Records.BasePercent[2] = 80;
  g.Play.Calls.FirstBaseHoldMode = game::FirstBaseHold::Holding;
  DrawRunnerLabels();
  EXPECT_EQ(Control("RunnerLabel2(2)").Caption, " 8 Damon J6 ");
  // The hold label marks the fielder playing behind the runner, so normal holding hides it
  // although first base is still occupied.
  EXPECT_FALSE(Control("HoldLabel").Visible);

  g.Counts.RunnerOnBase[1] = 0;
  g.Counts.RunnerOnBase[2] = 0;
  DrawRunnerLabels();
  EXPECT_FALSE(Control("RunnerLabel2(1)").Visible);
  // An empty base clears the caption as well as hiding the label, so no old name is left in the
  // control.
  EXPECT_EQ(Control("RunnerLabel2(1)").Caption, "");
  EXPECT_FALSE(Control("HoldLabel").Visible);
}

TEST_F(IndicatorsTest, RunnerLabelVariants) {
  game::GameState& g = game::Game();
  g.Counts.RunnerOnBase[3] = kRunner;
  g.Records.BasePercent[3] = 55;
  store::Setup().FielderLabelStyle = 1;
  store::Setup().FielderLabelOption = 0;
  g.Players.PlayingHurt(1, kRunner) = 1;
  DrawRunnerLabels();
  // The rating 8 x 0.75 gives 6, while the jump grade still follows from the 55 percent.
  EXPECT_EQ(Control("RunnerLabel2(3)").Caption, " 6 Damon J4 ") << "a hurt runner's rating counts 75 %";
  EXPECT_EQ(Control("RunnerLabel(3)").Caption, "6");
  store::League().LeagueRules.HideRealStats = 1;
  DrawRunnerLabels();
  EXPECT_EQ(Control("RunnerLabel2(3)").Caption, " Damon J4 ");
  // With real statistics hidden the small label cannot show the rating and falls back to the
  // runner's initials.
  EXPECT_EQ(Control("RunnerLabel(3)").Caption, "JD");
  store::League().LeagueRules.ShowStealSuccess = 1;
  DrawRunnerLabels();
  // The percentage takes the place of the jump grade, and the rating stays hidden by the rule set
  // before.
  EXPECT_EQ(Control("RunnerLabel2(3)").Caption, " Damon 55% ");
}

TEST_F(IndicatorsTest, ALabelNearTheRightEdgeIsPulledBack) {
  store::Parks(store::Ballparks().CurrentPark).RunnerLabelLeft[1] = 99;
  store::Setup().FielderLabelStyle = 1;
  Drawing().ChalkboardIconWidth = 400;
  game::Game().Counts.RunnerOnBase[1] = kRunner;
  DrawRunnerLabels();
  // The expected left edge works out at 13560, well inside the park's right edge of 14400.
  EXPECT_NEAR(Control("RunnerLabelPicture(1)").Rect.Left, 14400 - 400 - 300 - 200 + 60, 1e-6);
}

TEST_F(IndicatorsTest, PitchCountTurnsRedPastTheEstimateWhenTheRulesShowIt) {
  game::GameState& g = game::Game();
  g.Counts.Fielders(2, 1) = kPitcher;
  g.PitchesThrown(2, kPitcher) = 101;
  store::FatigueTables().EstimatedPitchCount(2, kPitcher) = 95;
  store::Setup().GameDisplayOptionPitchCount = 1;
  // The count of 101 is past the estimate of 95 in both passes. The rule decides whether red gives
  // that away; otherwise the label stays white.
  for (int shown : {1, 0}) {
    store::League().LeagueRules.ShowEstimatedPitchCounts = static_cast<std::uint8_t>(shown);
    DrawPitchCountLabels();
    EXPECT_EQ(Control("PitchCountLabel").Caption, " 101 ");
    EXPECT_EQ(Control("PitchCountLabel").Back, shown == 1 ? kRed : kWhite);
    EXPECT_TRUE(Control("PitchCountLabel").Visible);
  }
  store::Setup().GameDisplayOptionPitchCount = 0;
  DrawPitchCountLabels();
  EXPECT_FALSE(Control("PitchCountLabel").Visible);
}

TEST_F(IndicatorsTest, PitchSequenceShowsOnlyInPitchModeWithPitches) {
  game::GameState& g = game::Game();
  struct Case {
    int mode;
    const char* sequence;
    bool shown;
  };
  const Case cases[] = {{1, "BSF", true}, {0, "BSF", false}, {1, "", false}};
  for (const Case& c : cases) {
    g.PitchByPitchMode = c.mode;
    g.Step.PitchSequenceText = std::string_view(c.sequence);
    DrawPitchCountLabels();
    EXPECT_EQ(Control("BallStrikeFoulLabel").Visible, c.shown) << c.mode << c.sequence;
  }
  // The last row hid the label, but its place is still set: the bottom edge lies 40 above that of
  // the park, at 10760.
  EXPECT_EQ(Control("BallStrikeFoulLabel").Rect.Bottom(), 10800 - 40);
}

class BullpenTest : public IndicatorsTest {
 protected:
  void SetUp() override {
    IndicatorsTest::SetUp();
    store::League().LeagueRules.BullpenWarmUp = 1;
    // Five pitchers are prepared because the fifth one warming up is the case that clears the
    // bullpen.
    for (int slot = 30; slot <= 34; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(2, slot);
      p.Team = 4;
      p.Pitching[1].G = 20;
      p.ShortName.Set("Arm" + std::to_string(slot));
      p.Throws.Set("R");
    }
  }
  static void Warm(int slot, int status, int warmUps) {
    game::Game().Players.BullpenStatus(2, slot) = status;
    game::Game().Players.WarmUpCount(2, slot) = warmUps;
  }
};

TEST_F(BullpenTest, FourWarmingShowTheBoxAndFiveClearEveryStatus) {
  Warm(30, 1, 9);
  Warm(31, 2, 6);
  Warm(32, 1, 1);
  Warm(33, 2, 1);
  FillBullpenList();
  EXPECT_TRUE(Control("BullpenPicture").Visible);
  const std::string rows = Control("BullpenList").Caption;
  EXPECT_NE(rows.find("DEN R Arm30(0) Warming!!!"), std::string::npos) << rows;
  // The line break right after the word proves that six warm-ups earn no exclamation mark.
  EXPECT_NE(rows.find("DEN R Arm31(0) Ready\n"), std::string::npos) << rows;
  ASSERT_EQ(Drawing().BullpenRowSlot.size(), 4u);
  // The rows count from 0 and map a line of the list back to its pitcher, so row 1 is slot 31 of
  // side 2.
  EXPECT_EQ(Drawing().BullpenRowSlot[1], 31);
  EXPECT_EQ(Drawing().BullpenRowSide[1], 2);

  Drawing().BullpenBoxClosed = true;
  FillBullpenList();
  EXPECT_FALSE(Control("BullpenPicture").Visible);

  // The box is already closed at this point, so the fifth pitcher's effect is seen in the
  // statuses, which drop to 0 for all five.
  Warm(34, 1, 1);
  FillBullpenList();
  EXPECT_FALSE(Control("BullpenPicture").Visible);
  for (int slot = 30; slot <= 34; ++slot) EXPECT_EQ(game::Game().Players.BullpenStatus(2, slot), 0) << slot;
}

TEST_F(BullpenTest, APitcherWhoPitchedOrBatsLosesHisWarmUp) {
  game::GameState& g = game::Game();
  Warm(30, 2, 1);
  Warm(31, 2, 1);
  Warm(32, 1, 1);
  // Slot 30 has now pitched and slot 31 is in the batting order. Both lose their status, and slot
  // 32 remains as the one row.
  store::Sides().SidePlayers(2, 30).Pitching[3].G = 1;
  g.Counts.BattingOrder(2, 9) = 31;
  FillBullpenList();
  EXPECT_EQ(g.Players.BullpenStatus(2, 30), 0);
  EXPECT_EQ(g.Players.BullpenStatus(2, 31), 0);
  EXPECT_EQ(g.Players.BullpenStatus(2, 32), 1);
  EXPECT_EQ(Drawing().BullpenRowSlot.size(), 1u);
}

TEST_F(IndicatorsTest, AnnouncesEachPinchRunnerOnce) {
  game::GameState& g = game::Game();
  store::Setup().NarratorOn = 1;
  store::Setup().NarratorPinchRunner = 1;
  g.Counts.BattingOrder(1, 4) = kRunner;
  g.Counts.BattingOrderPosition(1, 4) = 12;
  g.Counts.RunnerOnBase[2] = kRunner;
  AnnouncePinchRunner();
  EXPECT_EQ(Drawing().NarratorQueuedText, "Damon is the new runner at 2nd");
  // Emptying the queue first makes a repeated announcement visible, as the runner is still on
  // second base.
  Drawing().NarratorQueuedText.clear();
  AnnouncePinchRunner();
  EXPECT_EQ(Drawing().NarratorQueuedText, "");

  store::Sides().SidePlayers(1, 13).LastName.Set("Roberts");
  g.Counts.BattingOrder(1, 6) = 13;
  g.Counts.BattingOrderPosition(1, 6) = 12;
  // The first runner stays on second, so the new text must name the newcomer alone.
  g.Counts.RunnerOnBase[1] = 13;
  AnnouncePinchRunner();
  EXPECT_EQ(Drawing().NarratorQueuedText, "Roberts is the new runner at 1st");
}

TEST_F(IndicatorsTest, LogosFlankTheBoardOnShow) {
  // The fraction in the height shows how the logo size is formed: 1000.6 must come out as 1000,
  // not 1001.
  GameScreen().SetRect("ScorePicture", {4000, 0, 5000, 1000.6});
  GameScreen().SetRect("SmallScorePicture", {6000, 0, 2000, 600});
  struct Case {
    int board;
    int diamond;
    TwipsRect left;
    TwipsRect right;
  };
  // Each logo is a square as high as the board and touches its side. For the large board the left
  // one starts at 4000 - 1000 = 3000 and the right one at 4000 + 5000 = 9000; for the small board
  // these are 5400 and 8000.
  const Case cases[] = {
      {2, 0, {3000, 0, 1000, 1000}, {9000, 0, 1000, 1000}},
      {1, 0, {5400, 0, 600, 600}, {8000, 0, 600, 600}},
  };
  for (const Case& c : cases) {
    store::Setup().ScoreboardChoice = static_cast<std::uint8_t>(c.board);
    store::Setup().DiamondSize = static_cast<std::uint8_t>(c.diamond);
    PlaceTeamLogos();
    EXPECT_EQ(Control("TeamImage(1)").Rect, c.left) << c.board;
    EXPECT_EQ(Control("TeamImage(2)").Rect, c.right) << c.board;
  }
  // Full screen with both boxes in the top corners: both logos go under the board.
  store::Setup().ScoreboardChoice = 2;
  store::Setup().DiamondSize = 1;
  store::Setup().BatterStatisticsDisplayChoice = 2;
  store::Setup().PitcherStatisticsDisplayChoice = 2;
  PlaceTeamLogos();
  // Below the board the logos line up with its outer edges: the left one starts at 4000, the right
  // one at 9000 - 1000 = 8000.
  EXPECT_EQ(Control("TeamImage(1)").Rect, (TwipsRect{4000, 1011, 1000, 1000}));
  EXPECT_EQ(Control("TeamImage(2)").Rect, (TwipsRect{8000, 1011, 1000, 1000}));
}

TEST_F(IndicatorsTest, WeatherFollowsItsOption) {
  game::GameState& g = game::Game();
  g.Weather.WindSpeed = 12;
  g.Weather.Wind = game::WindDirection::OutToCenter;
  g.Weather.Precipitation = std::string_view("None");
  store::Setup().ScoreboardChoice = 2;
  GameScreen().SetRect("ScorePicture", {4000, 0, 5000, 1000});
  store::Setup().GameDisplayOptionCurrentWeather = 1;
  DrawWeatherIcon();
  EXPECT_TRUE(Control("WeatherImage").Visible);
  EXPECT_EQ(Control("WindLabel").Caption, "Out CF\r12 mph");
  EXPECT_NEAR(Control("WeatherImage").Rect.Width, 550, 1e-6);
  // The icon and the wind label share the board's height of 1000: 550 for the icon, a gap of 20
  // and 430 for the text.
  EXPECT_NEAR(Control("WindLabel").Rect.Height, 1000 - 550 - 20, 1e-6);
  store::Setup().GameDisplayOptionCurrentWeather = 0;
  DrawWeatherIcon();
  EXPECT_FALSE(Control("WeatherImage").Visible);
  EXPECT_FALSE(Control("WindLabel").Visible);
}

}  // namespace
}  // namespace zephra::gamescreen
