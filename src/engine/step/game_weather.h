#pragma once

namespace zephra::engine {

struct GameWeather;

// Chooses the weather of the game from the park's climate and roof, the
// month, day or night and the first game of a double header. With weather
// already chosen (a temperature above 0) it only clears the rain chance and
// the weather level.
void SetGameWeather();

// The chance of rain of a threatening sky: a multiple of 5 in 5..95.
void DrawRainChance(GameWeather& w);

// The weather level 0..7 of the precipitation: the weather picture.
void GetPrecipitationLevel();

}  // namespace zephra::engine
