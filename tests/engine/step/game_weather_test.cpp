/*
 * Checks how a game's weather is chosen before play, how it is updated during play, and how
 * precipitation maps to a level. The tests work on shared program state: they set up park 1, the
 * month and the schedule, call the weather functions, then read the game's weather. Where draws
 * matter only within bounds, a test sweeps many seeds and asserts what must hold for each. Where
 * an exact value is wanted, it scripts the draws in the order the code asks for them.
 */
#include <gtest/gtest.h>

#include "engine/services.h"
#include "engine/step/game_weather.h"
#include "game/helpers/weather.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "season/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::engine {
namespace {

// The defaults are a June day game in park 1, whose listed June temperature is 70. Tests override
// just the park or game fields they are about.
class GameWeatherTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Ballparks().CurrentPark = 1;
    game::Game().CurrentMonth = 6;
    game::Game().Records.DayNight = 'D';
    SetParkTemperatures(55, 60, 65, 70, 75, 80, 70, 60);
    Park().WindClass = 2;
    Park().PrecipitationClass = 2;
  }

  // Returns a reference to the stored record, so changes made through it are what the weather code
  // reads. The index must stay equal to CurrentPark in SetUp.
  static store::ParkRecord& Park() { return store::Parks(1); }

  // March..October.
  static void SetParkTemperatures(int mar, int apr, int may, int jun, int jul, int aug, int sep, int oct) {
    const int t[] = {mar, apr, may, jun, jul, aug, sep, oct};
    // The array starts at March, so June (6) reads t[3] and October (10) reads t[7]. Entries for
    // other months are not written here.
    for (int month = 3; month <= 10; ++month) Park().MonthTemperatures[month] = static_cast<std::uint8_t>(t[month - 3]);
  }

  // New weather for the game about to start, under `seed`.
  static game::GameWeather Choose(std::uint64_t seed) {
    store::SeedRandom(seed);
    game::Game().Weather = game::GameWeather{};
    // A temperature of -1 marks weather as not yet chosen. With a real one, such as the 71 in
    // WeatherAlreadyChosenIsKept, SetGameWeather would keep it and the seed would not matter.
    game::Game().Weather.Temperature = -1;
    SetGameWeather();
    return game::Game().Weather;
  }
};

TEST_F(GameWeatherTest, AFixedClimatePlaysAtItsListedTemperatureUnderADome) {
  SetParkTemperatures(72, 72, 74, 76, 78, 72, 70, 68);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const game::GameWeather w = Choose(seed);
    // June's listed value exactly, with no random spread under any seed.
    EXPECT_EQ(w.Temperature, 76);
    EXPECT_TRUE(w.IndoorGame);
    EXPECT_EQ(w.Precipitation, std::string_view("Dome"));
    EXPECT_EQ(w.Wind, game::WindDirection::Dome);
    EXPECT_EQ(w.WindSpeed, 0);
  }
}

TEST_F(GameWeatherTest, ARetractableRoofClosesInTheHeatAndShowsADomeWhenOpen) {
  Park().Roof = 2;
  SetParkTemperatures(100, 105, 108, 110, 112, 115, 108, 100);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const game::GameWeather w = Choose(seed);
    EXPECT_EQ(w.Temperature, 62);
    EXPECT_EQ(w.WindSpeed, 0);
    EXPECT_EQ(w.Precipitation, std::string_view("Dome"));
  }
  // With June at 75 the roof stays open, so the bounds below allow 12 degrees either way and the
  // wind direction is no longer Dome, though the precipitation text still is.
  SetParkTemperatures(60, 65, 70, 75, 80, 85, 78, 70);
  bool windKept = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const game::GameWeather w = Choose(seed);
    EXPECT_GE(w.Temperature, 63);
    EXPECT_LE(w.Temperature, 87);
    EXPECT_EQ(w.Precipitation, std::string_view("Dome"));
    EXPECT_NE(w.Wind, game::WindDirection::Dome);
    // A single seed may give a calm day, so wind is required of at least one seed, not of each.
    windKept = windKept || (w.WindSpeed > 0 && w.Wind != game::WindDirection::None);
  }
  EXPECT_TRUE(windKept);
}

TEST_F(GameWeatherTest, AParkWithoutWindNeverHasWind) {
  Park().WindClass = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const game::GameWeather w = Choose(seed);
    EXPECT_EQ(w.WindSpeed, 0);
    EXPECT_EQ(w.Wind, game::WindDirection::None);
  }
}

TEST_F(GameWeatherTest, ANovemberNightTakesOctobersTemperatureAndLateSeasonCooling) {
  game::Game().CurrentMonth = 11;
  game::Game().Records.DayNight = 'N';
  game::Game().Weather.Temperature = -1;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  // October's 60, no spread; the cooling test passes, k = 9: a drop of 3 and R(7).
  draws.Int(7, 4).Int(7, 4).Int(7, 4).Int(7, 4).Int(2, 1).Int(2, 1).Int(7, 4);
  SetGameWeather();
  EXPECT_EQ(game::Game().Weather.Temperature, 60 - 3 - 4);
}

TEST_F(GameWeatherTest, TheSecondGameOfADoubleHeaderFollowsTheFirst) {
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 1;
  // Being game 2 of the day is what makes the first game's saved weather apply.
  league.Schedule[1].GameOfDay = 2;
  store::SetDayNight(league.Schedule[1], 'D');
  game::Game().CurrentScheduleGame = 1;
  game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  first = {true, 80, 12, "Out to CF ", "Light Rain"};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const game::GameWeather w = Choose(seed);
    EXPECT_LE(w.Temperature, 80);
    // The second game is never warmer than the first and at most 10 degrees cooler: 70 to 80 here.
    EXPECT_GE(w.Temperature, 80 - 2 - 8);
    EXPECT_EQ(w.Wind, game::WindDirection::OutToCenter);
    EXPECT_EQ(w.Precipitation, std::string_view("Light Rain"));
    EXPECT_EQ(w.WeatherLevel, 5);
  }
}

TEST_F(GameWeatherTest, AThreateningSkyDrawsARainChanceInStepsOfFive) {
  Park().PrecipitationClass = 20;
  int threatening = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const game::GameWeather w = Choose(seed);
    if (!(w.Precipitation == std::string_view("Threatening"))) continue;
    ++threatening;
    EXPECT_EQ(w.RainChance % 5, 0);
    EXPECT_GE(w.RainChance, 5);
    EXPECT_LE(w.RainChance, 95);
    // As chances are multiples of five, the levels change at 25, 50 and 80: a chance of 45 gives
    // level 2.
    EXPECT_EQ(w.WeatherLevel, w.RainChance <= 24 ? 1 : w.RainChance <= 49 ? 2 : w.RainChance <= 79 ? 3 : 4);
    EXPECT_EQ(w.Sky, std::string_view("Cloudy"));
  }
  // Without this the test would pass even if no seed gave a threatening sky and the loop checked
  // nothing.
  EXPECT_GT(threatening, 0);
}

TEST_F(GameWeatherTest, WeatherAlreadyChosenIsKept) {
  game::GameWeather& w = game::Game().Weather;
  w.Temperature = 71;
  w.Precipitation = "Rain";
  w.RainChance = 40;
  w.WeatherLevel = 6;
  test::ScriptedDraws none;
  SetGameWeather();
  EXPECT_EQ(w.Temperature, 71);
  // Only the temperature survives: the rain chance and level are reset to 0, even with "Rain" set.
  EXPECT_EQ(w.RainChance, 0);
  EXPECT_EQ(w.WeatherLevel, 0);
}

TEST_F(GameWeatherTest, AtThirtyDegreesLightRainTurnsToSnow) {
  game::GameWeather& w = game::Game().Weather;
  w.Temperature = 30;
  w.WindSpeed = 0;
  w.Precipitation = "Light Rain";
  w.Sky = "Clear";
  game::Game().Counts.Inning = 5;
  test::ScriptedDraws draws;
  // No warming, no cooling; the calm wind neither drifts nor turns; the
  // precipitation keeps; the temperature check.
  draws.Int(12, 1).Int(3, 3).Int(3, 2).Int(3, 2).Int(5, 2).Int(3, 1);
  UpdateGameWeather();
  EXPECT_EQ(w.Temperature, 30);
  EXPECT_EQ(w.Precipitation, std::string_view("Light Snow"));
  EXPECT_EQ(w.Sky, std::string_view("Cloudy"));
  // Light snow has the same level as light rain, so the change of text leaves it at 5.
  EXPECT_EQ(w.WeatherLevel, 5);
}

TEST_F(GameWeatherTest, PrecipitationLevels) {
  const std::pair<std::string_view, int> cases[] = {{"None", 0},       {"Dome", 0},       {"Light Snow", 5},
                                                    {"Rain", 6},       {"Snow", 6},       {"Heavy Rain", 7},
                                                    {"Heavy Snow", 7}, {"Light Rain", 5}};
  for (const auto& [precipitation, level] : cases) {
    game::Game().Weather.Precipitation = precipitation;
    game::GetPrecipitationLevel();
    EXPECT_EQ(game::Game().Weather.WeatherLevel, level) << precipitation;
  }
  game::Game().Weather.Precipitation = "Threatening";
  // For a threatening sky the level comes from the rain chance instead of the text. The pairs sit
  // on the edges of the bands, and 110 shows that a chance above 100 stays at level 4.
  for (const auto& [chance, level] : {std::pair{24, 1}, {25, 2}, {49, 2}, {79, 3}, {80, 4}, {110, 4}}) {
    game::Game().Weather.RainChance = chance;
    game::GetPrecipitationLevel();
    EXPECT_EQ(game::Game().Weather.WeatherLevel, level) << chance;
  }
}

}  // namespace
}  // namespace zephra::engine
