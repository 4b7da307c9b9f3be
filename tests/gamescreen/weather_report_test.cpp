/*
 * Checks the weather report's wind reading and texts against the shared game state. The wind tests
 * sweep 400 seeds and gather the outcomes, pinning which readings can occur and not which seed
 * gives them. Another test compares the main generator's draws with and without reports built
 * first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/state.h"
#include "gamescreen/weather_report.h"
#include "store/basics/random.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

class WeatherReportTest : public test::StoreTest {};

TEST_F(WeatherReportTest, ReadingAtNoCountVariesByFiveAndOtherwiseReadsTheWind) {
  std::set<int> readings;
  for (int seed = 1; seed <= 400; ++seed) {
    store::SeedRandom(seed);
    readings.insert(WindReading(3, true));
    EXPECT_EQ(WindReading(3, false), 3);
  }
  // Speed 3 reads 3 - 5 = -2, 3 or 3 + 5 = 8; the exact set also fails if one of them never turns
  // up.
  EXPECT_EQ(readings, (std::set<int>{-2, 3, 8}));

  game::GameState& g = game::Game();
  g.Weather.WindSpeed = 3;
  g.Weather.Wind = game::WindDirection::OutToLeft;
  std::set<std::string> shown;
  for (int seed = 1; seed <= 400; ++seed) {
    store::SeedRandom(seed);
    shown.insert(BuildWeatherReport().WindText);
  }
  const std::string direction(game::Text(game::WindDirection::OutToLeft));
  // The reading of -2 is shown as 2, its sign dropped and the direction unchanged.
  EXPECT_EQ(shown, (std::set<std::string>{"Wind: 2, " + direction, "Wind: 3, " + direction,
                                          "Wind: 8, " + direction}));
  // At speed 5 the low reading is 5 - 5 = 0, which is worded as calm without a direction.
  g.Weather.WindSpeed = 5;
  bool calm = false;
  for (int seed = 1; seed <= 400 && !calm; ++seed) {
    store::SeedRandom(seed);
    calm = BuildWeatherReport().WindText == "Wind: Calm";
  }
  EXPECT_TRUE(calm);
}

TEST_F(WeatherReportTest, OpeningTheReportLeavesTheGamesDrawsAlone) {
  const auto draws = [](bool report) {
    // Both runs start from one seed, so a main-generator draw inside a report would shift the ten
    // numbers after it.
    store::SeedRandom(77);
    if (report) {
      for (int i = 0; i < 20; ++i) BuildWeatherReport();
    }
    std::vector<int> out;
    for (int i = 0; i < 10; ++i) out.push_back(store::RandomInt(1000));
    return out;
  };
  EXPECT_EQ(draws(true), draws(false));
}

TEST_F(WeatherReportTest, Texts) {
  game::GameState& g = game::Game();
  g.Records.DayNight = 'N';
  g.Weather.Temperature = 72;
  g.Weather.Precipitation = "Threatening";
  g.Weather.RainChance = 40;
  g.Counts.Balls = 1;
  const WeatherReport night = BuildWeatherReport();
  EXPECT_FALSE(night.Day);
  EXPECT_EQ(night.DayNightText, "Night Game");
  EXPECT_EQ(night.TempText, std::string("Temp: 72\xB0"));
  EXPECT_EQ(night.PrecipText, "40% Chance Of Rain");
  EXPECT_EQ(night.WindText, "Wind: Calm");
  g.Weather.Precipitation = "Light Rain";
  EXPECT_EQ(BuildWeatherReport().PrecipText, "Precipitation: Light Rain");
}

}  // namespace
}  // namespace zephra::gamescreen
