#pragma once

#include "engine/game/codes.h"

namespace zephra::engine {

// The weather of the game in progress.
struct GameWeather {
  int WindSpeed = 0;  // miles per hour
  WindDirection Wind = WindDirection::None;
};

}  // namespace zephra::engine
