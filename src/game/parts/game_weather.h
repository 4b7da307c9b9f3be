#pragma once

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"

namespace zephra::game {

// The weather of the game in progress, and as it was when the game began
// (a starting temperature of 0: not recorded yet).
struct GameWeather {
  int WindSpeed = 0;  // miles per hour
  WindDirection Wind = WindDirection::None;
  int Temperature = 0;  // degrees
  FixedLine<16> Precipitation;  // "None", "Threatening", "Light Rain", "Dome" ...
  FixedLine<16> Sky;
  int RainChance = 0;        // percent while "Threatening", a multiple of 5
  bool IndoorGame = false;   // under a dome or in a park with a fixed climate
  int WeatherLevel = 0;      // 0..7 by the precipitation: the weather picture
  int GameStartTemperature = 0;
  int GameStartWindSpeed = 0;
  WindDirection GameStartWind = WindDirection::None;
  FixedLine<16> GameStartPrecipitation;
  FixedLine<16> GameStartSky;
};

}  // namespace zephra::game
