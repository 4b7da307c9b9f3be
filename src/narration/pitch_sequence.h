#pragma once

namespace zephra::narration {

// Adds the shown pitch's letter to the plate appearance's pitch sequence
// ("B-S-F"): B for a ball (also a wild pitch, passed ball or pitchout), F
// for a foul or a strike fouled off, S for any other strike, the pitch
// type's first letter for a steal.
void ExtendPitchSequence();

}  // namespace zephra::narration
