#pragma once

#include "store/records/indexed_array.h"
#include "store/sides.h"

namespace zephra::engine {

// Each loaded pitcher's expected pitches per batter faced: hand 1 against
// left-handed batters, 2 against right-handed, 3 against all.
struct PitchCountModel {
  store::PerSlot<store::Array1<double, 1, 3>> PitchesPerBatterByHand{};
};

PitchCountModel& PitchModel();

// Fills the pitches-per-batter table of side `CurrentSide`'s pitchers.
void SetPitchCountData();

}  // namespace zephra::engine
