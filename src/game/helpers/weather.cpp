/*
 * Draws weather changes and a rain chance at random, and turns the precipitation text into a
 * level.
 */
#include "game/helpers/weather.h"

#include <algorithm>
#include <string_view>

#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::game {

namespace {

bool Is(std::string_view precipitation) { return Game().Weather.Precipitation == precipitation; }

}  // namespace

int WeatherSpread(int n) {
  // Separate statements fix the order of the draws, which C++ leaves open for the operands of a
  // minus. With n = 5 the result runs from -4 to 4.
  const int up = store::RandomInt(n);
  return up - store::RandomInt(n);
}

void DrawRainChance(GameWeather& w) {
  const int c = store::RandomInt(10);
  int chance = 0;
  if (c <= 3) {
    chance = store::RandomInt(19);
  } else if (c <= 5) {
    chance = 10 + WeatherSpread(5);
  } else {
    // The spread is -8..8, so chance is 2..18 and the result 10..90.
    chance = 10 + WeatherSpread(9);
  }
  w.RainChance = std::clamp(5 * chance, 5, 95);
}

void GetPrecipitationLevel() {
  GameWeather& w = Game().Weather;
  // Text that matches no case below keeps level 0.
  int level = 0;
  if (Is("Threatening")) {
    level = w.RainChance <= 24 ? 1 : w.RainChance <= 49 ? 2 : w.RainChance <= 79 ? 3 : 4;
  } else if (Is("Light Rain") || Is("Light Snow")) {
    level = 5;
  } else if (Is("Rain") || Is("Snow")) {
    level = 6;
  } else if (Is("Heavy Rain") || Is("Heavy Snow")) {
    level = 7;
  }
  w.WeatherLevel = level;
}

}  // namespace zephra::game
