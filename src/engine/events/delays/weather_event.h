#pragma once

namespace zephra::engine {

// The weather stage of the outcome decision: in rain or snow, at the start
// of a plate appearance, the pitch may become a rain delay ("RAINDELAY"),
// and under the rain-out rule a delay in an official game a rain-out
// ("RAINEDOUT", `GameRainedOut` set). Never in a double header, a playoff
// or an internet game, nor without the "Rain Delays" rule.
void CheckWeatherEvent();

}  // namespace zephra::engine
