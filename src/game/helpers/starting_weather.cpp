/*
 * Copies the current weather into the start-of-game fields once, with a nonzero
 * GameStartTemperature marking them as filled.
 */
#include "game/helpers/starting_weather.h"

#include "game/state.h"

namespace zephra::game {

void RecordStartingWeather() {
  GameWeather& w = Game().Weather;
  if (w.GameStartTemperature != 0) return;
  w.GameStartTemperature = w.Temperature;
  w.GameStartWindSpeed = w.WindSpeed;
  w.GameStartWind = w.Wind;
  w.GameStartPrecipitation = w.Precipitation;
  w.GameStartSky = w.Sky;
}

}  // namespace zephra::game
