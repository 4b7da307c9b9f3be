#pragma once

namespace zephra::engine {

// Chooses the weather of the game at its first step.
void SetGameWeather();

}  // namespace zephra::engine
