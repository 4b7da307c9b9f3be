/*
 * Turns the game's weather and day or night setting into display texts. The wind passes through a
 * reading that may be wrong at a 0-0 count, so two reports at the same count can differ.
 */
#include "gamescreen/weather_report.h"

#include <cstdlib>

#include "game/parts/degree_mark.h"
#include "game/state.h"
#include "store/basics/display_random.h"

namespace zephra::gamescreen {

int WindReading(int windSpeed, bool countIsZero) {
  int reading = windSpeed;
  if (!countIsZero || store::DisplayRandomInt(2) != 1) return reading;
  if ((windSpeed < 5 || windSpeed > 15) && store::DisplayRandomInt(2) == 1) {
    reading = windSpeed + 5 * (store::DisplayRandomInt(3) - 2);
  }
  // Starts again from windSpeed, so a second shift replaces the first: 20 read as 25 may become
  // 15, but not 30.
  if (store::DisplayRandomInt(3) == 1) reading = windSpeed + 5 * (store::DisplayRandomInt(3) - 2);
  return reading;
}

WeatherReport BuildWeatherReport() {
  const game::GameState& g = game::Game();
  WeatherReport report;
  report.Day = g.Records.DayNight == 'D';
  report.DayNightText = report.Day ? "Day Game" : "Night Game";
  report.TempText = "Temp: " + std::to_string(g.Weather.Temperature) + game::kDegreeMark;
  // A speed of 3 shifted down gives -2 and prints as 2 through abs; 5 shifted down gives 0 and
  // reads "Calm".
  const int wind = WindReading(g.Weather.WindSpeed, g.Counts.Balls == 0 && g.Counts.Strikes == 0);
  report.WindText = wind == 0 ? "Wind: Calm"
                              : "Wind: " + std::to_string(std::abs(wind)) + ", " +
                                    std::string(game::Text(g.Weather.Wind));
  const std::string_view precipitation = g.Weather.Precipitation.View();
  report.PrecipText = precipitation == "Threatening" ? std::to_string(g.Weather.RainChance) + "% Chance Of Rain"
                                                     : "Precipitation: " + std::string(precipitation);
  return report;
}

}  // namespace zephra::gamescreen
