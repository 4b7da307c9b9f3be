#pragma once

namespace zephra::engine {

// Chooses the weather of the game from the park's climate and roof, the
// month, day or night and the first game of a double header. With weather
// already chosen (a temperature above 0) it only clears the rain chance and
// the weather level.
void SetGameWeather();

}  // namespace zephra::engine
