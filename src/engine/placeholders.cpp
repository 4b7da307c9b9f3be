#include "engine/outcome/pitch_count_model.h"
#include "store/cursors.h"

namespace zephra::engine {

// Pitches per batter from each pitcher's lines and era; a typical 3.8 for every slot until built.
void SetPitchCountData() {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    for (int hand = 1; hand <= 3; ++hand) PitchModel().PitcherPitchesPerPA(store::Cursor().CurrentSide, slot)[hand] = 3.8;
  }
}

}  // namespace zephra::engine
