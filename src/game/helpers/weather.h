#pragma once

namespace zephra::game {

struct GameWeather;

// One draw 1..n up less one draw 1..n down, in that order: a change of
// weather centred on none.
int WeatherSpread(int n);

// The chance of rain of a threatening sky: a multiple of 5 in 5..95. The
// game's weather step and the game preferences both draw it.
void DrawRainChance(GameWeather& w);

// The weather level 0..7 of the game's precipitation: the weather picture.
void GetPrecipitationLevel();

}  // namespace zephra::game
