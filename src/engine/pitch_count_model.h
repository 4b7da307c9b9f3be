#pragma once

namespace zephra::engine {

// Fills the pitches-per-batter table of side `CurrentSide`'s pitchers.
void SetPitchCountData();

}  // namespace zephra::engine
