#pragma once

namespace zephra::engine {

// Keeps the situation before the play and the counts a reversed call would
// take back: the score, the runners, the batters' runs batted in and runs,
// the pitcher's runs and outs and the fielders' counts.
void TakeReplaySnapshot();

}  // namespace zephra::engine
