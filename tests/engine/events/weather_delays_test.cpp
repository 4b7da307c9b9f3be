/*
 * Checks the delays that can stop a game: rain delays and rain-outs, other delays, time called and
 * interruptions on the field. CheckWeatherEvent and CheckFieldInterruption decide whether
 * something happens, while ResolveRainDelay and DispatchResult carry out a result already chosen.
 * The tests then read the play lines, the notes, the weather and the pitchers' fatigue tables.
 * Exact outcomes come from scripted draws, and looser rules are checked over many repeated delays.
 * Tests that loop over cases call SetUp again for each one, because the game and league state is
 * global.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/delays/field_interruption.h"
#include "engine/events/delays/misc_delay.h"
#include "engine/events/delays/rain_delays.h"
#include "engine/events/delays/time_called.h"
#include "engine/events/delays/weather_event.h"
#include "engine/step/result/result_dispatch.h"
#include "game/parts/lines/play_lines.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/fixtures/injury_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A league game in heavy rain under the rain-delay and rain-out rules, the
// count 0-0; both pitchers have faced a few batters, each with an estimated
// count of 100 and a limit of 110.
class WeatherDelaysTest : public test::InjuryTest {
 protected:
  void SetUp() override {
    InjuryTest::SetUp();
    game::GameState& g = game::Game();
    g.Weather.Precipitation = "Heavy Rain";
    g.Weather.Temperature = 70;
    store::League().LeagueRules.RainDelays = 1;
    store::League().LeagueRules.Rainouts = 1;
    for (int side = 1; side <= 2; ++side) {
      store::Sides().SidePlayers(side, kPitcher).Pitching[3].BF = 5;
      store::FatigueTables().EstimatedPitchCount(side, kPitcher) = 100;
      store::FatigueTables().PitchLimitToday(side, kPitcher) = 110;
    }
  }

  // Decisions of a seeded game; how many of them became rain delays.
  static int DelaysIn(int decisions) {
    int delays = 0;
    for (int k = 0; k < decisions; ++k) {
      // The result is cleared before each decision, since a leftover value would be counted as
      // another delay. A rain-out would count here too, as would anything else but None.
      game::Game().Play.Result = game::ResultCode::None;
      CheckWeatherEvent();
      if (game::Game().Play.Result != game::ResultCode::None) ++delays;
    }
    return delays;
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= game::Game().Play.PlayLineCount; ++k) lines.emplace_back(game::PlayLineText(k));
    return lines;
  }

  // The draws of a rain delay in a dry-enough temperature: the units, the
  // minutes (20 x units + up - down), each pitcher's lost pitches and the
  // draw his day is measured against, then the weather after it.
  static void ScriptRainDelay(test::ScriptedDraws& draws, int units, int up, int down, int dayDraw,
                              std::initializer_list<int> weather) {
    draws.Int(5, 1).Int(3, units).Int(5, 2);
    // A delay of three units or more asks for one more draw before the minutes.
    if (units >= 3) draws.Int(5, 2);
    draws.Int(20, up).Int(20, down);
    for (int side = 1; side <= 2; ++side) draws.Int(10, 5).Int(25, dayDraw);
    const int* w = weather.begin();
    draws.Int(10, w[0]);
    // The weather list is just as long as its path needs: one number when the first is above 6,
    // three when the third is not 1, and otherwise five. These early returns keep the later reads
    // inside the list.
    if (w[0] > 6) return;
    draws.Int(19, w[1]);
    draws.Int(2, w[2]);
    if (w[2] != 1) return;
    draws.Int(10, w[3]);
    draws.Int(10, w[4]);
  }
};

TEST_F(WeatherDelaysTest, SomeGamesNeverHaveADelay) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, which is what lets them be stored as plain
    // function pointers.
    void (*setUp)();
    bool delays;
  };
  for (const Case& c : {Case{"a league game", [] {}, true},
                        Case{"a playoff game", [] { game::Game().PlayoffGame = true; }, false},
                        Case{"a double header", [] { game::Game().Rules.DoubleHeaderFlag = true; }, false},
                        Case{"an internet game", [] { game::Game().LocalInternetSide = 1; }, false},
                        Case{"no rain delays", [] { store::League().LeagueRules.RainDelays = 0; }, false},
                        Case{"the ninth inning", [] { game::Game().Counts.Inning = 9; }, false}}) {
    SetUp();
    c.setUp();
    // Each case gets the same seed, so the cases differ only in the setting under test.
    store::SeedRandom(5);
    EXPECT_EQ(DelaysIn(3000) > 0, c.delays) << c.what;
  }
}

// A delay in an official game may end it; in the bottom of the fifth the
// home side must be ahead.
TEST_F(WeatherDelaysTest, ARainOutNeedsAnOfficialGame) {
  struct Case {
    int homeRuns;
    game::ResultCode result;
  };
  for (const Case& c : {Case{1, game::ResultCode::RainDelay}, Case{3, game::ResultCode::RainedOut}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Counts.Inning = 5;
    g.Counts.BattingSide = 2;
    g.Counts.FieldingSide = 1;
    g.Counts.TeamRuns[1] = 2;
    g.Counts.TeamRuns[2] = c.homeRuns;
    g.Play.Result = game::ResultCode::None;
    test::ScriptedDraws draws;
    // Both cases use the same draws, so the score alone decides: at 1-2 the home side is behind
    // and gets a delay, at 3-2 it is ahead and the game is called.
    draws.Int(6, 1).Int(2, 2).Int(2, 1).Int(75, 1).Int(5, 1).Int(2, 1);
    CheckWeatherEvent();
    EXPECT_EQ(g.Play.Result, c.result) << c.homeRuns;
    EXPECT_EQ(g.Records.GameRainedOut, c.result == game::ResultCode::RainedOut);
  }
}

TEST_F(WeatherDelaysTest, ALongRainDelayEndsBothPitchersDay) {
  struct Case {
    int units;
    int up;
    int dayDraw;  // his day ends when the minutes reach this + 50
    int minutes;
    int estimate;
    int limit;
  };
  // The minutes follow from the draws: 3 x 20 + 16 - 1 = 75, 2 x 20 + 11 - 1 = 50 and 2 x 20 + 6 -
  // 1 = 45. The first case just reaches its threshold of 25 + 50, so both fatigue numbers drop to
  // 0. The others stay below 1 + 50 and keep an estimate of 60 and a limit of 80.
  for (const Case& c : {Case{3, 16, 25, 75, 0, 0}, Case{2, 11, 1, 50, 100 - 2 * 20, 110 - 30},
                        Case{2, 6, 1, 45, 100 - 2 * 20, 110 - 30}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Counts.Inning = 3;
    {
      test::ScriptedDraws draws;
      ScriptRainDelay(draws, c.units, c.up, 1, c.dayDraw, {7});
      ResolveRainDelay();
    }
    const std::string minutes = std::to_string(c.minutes);
    EXPECT_EQ(g.Records.DelayMinutes, c.minutes);
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(store::FatigueTables().EstimatedPitchCount(side, kPitcher), c.estimate) << c.minutes;
      EXPECT_EQ(store::FatigueTables().PitchLimitToday(side, kPitcher), c.limit) << c.minutes;
    }
    const std::vector<std::string> lines = Lines();
    // One opening line, one line per unit, the line with the minutes and two closing lines make
    // units + 4, so three units give 7 lines with the minutes at index 4.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.units + 4));
    EXPECT_EQ(lines[0], "we're now under a rain delay");
    EXPECT_EQ(lines[1], "..");
    EXPECT_EQ(lines[static_cast<std::size_t>(c.units) + 1], "after " + minutes + " minutes we're ready to go");
    EXPECT_EQ(lines[static_cast<std::size_t>(c.units) + 3].substr(0, 5), "Last1");
    EXPECT_EQ(g.Play.PlayExtraSounds[1], 70);
    EXPECT_EQ(g.Scoring.PlayDescription, std::string_view("Rain delay (" + minutes + " minutes)"));
    EXPECT_EQ(g.Lists.GameDelayNote, std::string_view("Rain delay of " + minutes + " minutes in the 3rd. "));
    EXPECT_EQ(g.Notes.GameNoteTexts[1], std::string_view("at bat " + minutes + " min delay, rain"));
    EXPECT_TRUE(g.Records.RainDelayOccurred);
    EXPECT_EQ(g.Records.RainDelaySide, 1);
  }
}

TEST_F(WeatherDelaysTest, TheWeatherClearsOrThreatensAfterARainDelay) {
  struct Case {
    std::initializer_list<int> draws;
    const char* precipitation;
    int chance;
    int level;
  };
  // A first draw of 7 clears the sky, and 6 or 1 leaves it threatening. The last two cases differ
  // only in their final two draws, which take the chance down to 5 or up to 95.
  for (const Case& c : {Case{{7}, "None", 0, 0}, Case{{6, 19, 2}, "Threatening", 95, 4},
                        Case{{1, 4, 1, 1, 10}, "Threatening", 5, 1}, Case{{1, 4, 1, 10, 1}, "Threatening", 95, 4}}) {
    SetUp();
    game::GameState& g = game::Game();
    {
      test::ScriptedDraws draws;
      ScriptRainDelay(draws, 1, 5, 5, 1, c.draws);
      ResolveRainDelay();
    }
    EXPECT_EQ(g.Weather.Precipitation, std::string_view(c.precipitation)) << *c.draws.begin();
    // A chance of 0 in the table means that the value is not checked.
    if (c.chance != 0) {
      EXPECT_EQ(g.Weather.RainChance, c.chance);
    }
    EXPECT_EQ(g.Weather.WeatherLevel, c.level);
  }
}

TEST_F(WeatherDelaysTest, ADelayFromTheNinthInningOnIsShort) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 9;
  for (int k = 0; k < 300; ++k) {
    g.Play.PlayLineCount = 0;
    g.Notes.GameNoteCount = 0;
    ResolveRainDelay();
    EXPECT_GE(g.Records.DelayMinutes, 8);
    EXPECT_LE(g.Records.DelayMinutes, 15);
    EXPECT_EQ(game::PlayLineText(2), "..");
    EXPECT_EQ(game::PlayLineText(3).substr(0, 6), "after ");
  }
}

TEST_F(WeatherDelaysTest, ARainOutEndsTheGame) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::RainedOut;
  DispatchResult(BuntPlay::GroundBall);
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.Scoring.PlayDescription, std::string_view("Game rained out"));
  const std::vector<std::string> lines = Lines();
  // The size is checked first because the code below counts back from the end, and an unsigned
  // size would wrap around on a short list.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines.front(), "we're now under a rain delay");
  EXPECT_EQ(lines[lines.size() - 3], "it's an official game");
  EXPECT_EQ(lines.back(), "..");
}

// Every other delay tells its event, the wait and each pitcher by his own
// name, and notes the delay.
TEST_F(WeatherDelaysTest, AnOtherDelayTellsEachPitcherAndIsNoted) {
  game::GameState& g = game::Game();
  // Different names for the two pitchers show that each line speaks of the right man, the
  // visitors' pitcher first.
  store::Sides().SidePlayers(1, kPitcher).LastName = "Visitor";
  store::Sides().SidePlayers(2, kPitcher).LastName = "Homer";
  for (int k = 0; k < 200; ++k) {
    g.Play.PlayLineCount = 0;
    g.Notes.GameNoteCount = 0;
    g.Play.Result = game::ResultCode::MiscDelay;
    DispatchResult(BuntPlay::GroundBall);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    // The telling of the event varies in length, so the wait and the two pitchers are found from
    // the end.
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 7), "Visitor");
    EXPECT_EQ(lines.back().substr(0, 5), "Homer");
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 6), "after ");
    ASSERT_EQ(g.Notes.GameNoteCount, 1);
    EXPECT_EQ(g.Notes.GameNoteTexts[1].View().substr(0, 7), "at bat ");
    EXPECT_NE(g.Notes.GameNoteTexts[1].View().find(" min delay, "), std::string_view::npos);
  }
}

TEST_F(WeatherDelaysTest, TimeCalledCountsNothing) {
  game::GameState& g = game::Game();
  // The count and the runner start away from zero, so that clearing them would be noticed as well
  // as adding to them.
  g.Counts.Balls = 2;
  g.Counts.Strikes = 1;
  g.Counts.RunnerOnBase[2] = 5;
  // This is a copy and not a reference, so it keeps the old values while the game's own counts may
  // change.
  const game::GameCounts before = g.Counts;
  for (int k = 0; k < 100; ++k) {
    g.Play.PlayLineCount = 0;
    g.Play.Result = game::ResultCode::Time;
    DispatchResult(BuntPlay::GroundBall);
    EXPECT_EQ(game::PlayLineText(g.Play.PlayLineCount - 2), "...");
    EXPECT_EQ(g.Counts.Balls, before.Balls);
    EXPECT_EQ(g.Counts.Strikes, before.Strikes);
    EXPECT_EQ(g.Counts.Outs, before.Outs);
    EXPECT_EQ(g.Counts.RunnerOnBase, before.RunnerOnBase);
    EXPECT_EQ(g.Counts.TeamRuns, before.TeamRuns);
  }
}

TEST_F(WeatherDelaysTest, AFieldInterruptionIsToldAndMakesAHighlight) {
  struct Case {
    std::initializer_list<int> draws;  // 100, then the event's own
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{{2, 3, 4}, {"here comes Dolly Daydream!", "she's planting a kiss on Last4", "..and now she's gone"}},
        Case{{50, 2, 3, 2, 1, 1},
             {"we'll have a slight delay here", "there's a Lakeview fan on the field",
              "the Lakeview players have tackled him", "he'll get a free stay at a Lakeview hotel"}}}) {
    SetUp();
    {
      test::ScriptedDraws draws;
      // Both of these draws have to come up 1 before the draw out of 100 chooses the event.
      draws.Int(10000, 1).Int(5000, 1);
      const int* d = c.draws.begin();
      draws.Int(100, *d);
      // The first number picks the branch and so the length of the list: a 2 is followed by two
      // more draws, the 50 by five.
      if (*d == 2) {
        draws.Int(10, d[1]).Int(6, d[2]);
      } else {
        draws.Int(10, d[1]).Int(10, d[2]).Int(3, d[3]).Int(10, d[4]).Int(10, d[5]);
      }
      CheckFieldInterruption();
    }
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(game::Game().Records.HighlightWorthy);
  }
}

}  // namespace
}  // namespace zephra::engine
