#pragma once

namespace zephra::game {

// Keeps the weather as the game began the first time it is asked for (a
// starting temperature of 0: not kept yet).
void RecordStartingWeather();

}  // namespace zephra::game
