#pragma once

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::engine {

// One value per hand: 1 against left-handers, 2 against right-handers, 3 both.
using ByHand = store::Array1<double, 1, 3>;

// Each loaded player's pitch-count model, from his real season against the
// league's averages; built when his team is loaded.
struct PitchCountModel {
  // Share of plate appearances that end with a ball in play.
  store::PerSlot<ByHand> BatterInPlayRate{};
  store::PerSlot<ByHand> PitcherInPlayRate{};
  // Expected pitches per plate appearance.
  store::PerSlot<ByHand> BatterPitchesPerPA{};
  store::PerSlot<ByHand> PitcherPitchesPerPA{};

  // A pitcher's expected pitches per batter faced, as the fatigue step reads them.
  const ByHand& PitchesPerBatterByHand(int side, int slot) const { return PitcherPitchesPerPA(side, slot); }
};

PitchCountModel& PitchModel();

// Fills the four tables for every slot of side `CurrentSide`.
void SetPitchCountData();

}  // namespace zephra::engine
