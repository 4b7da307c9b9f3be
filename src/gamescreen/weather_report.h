#pragma once

#include <string>

// The texts of the weather report window for the game in progress.
namespace zephra::gamescreen {

struct WeatherReport {
  bool Day = true;  // "Day Game" black on yellow, else "Night Game" white on navy
  std::string DayNightText;
  std::string TempText;
  std::string WindText;
  std::string PrecipText;
};

// The wind the report reads out: at a count of 0-0 the reading may be off
// by 5 mph either way. The draws come from the display generator, so the
// report never moves the game's own draws.
int WindReading(int windSpeed, bool countIsZero);

WeatherReport BuildWeatherReport();

}  // namespace zephra::gamescreen
