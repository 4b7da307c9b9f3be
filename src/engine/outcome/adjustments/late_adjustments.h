#pragma once

#include "game/parts/codes.h"

namespace zephra::engine {

// The last round of adjustments before a plate appearance is drawn: pickoff
// throws, small samples and injuries always; in a chance analysis then the
// count factors, and that is all. In real play the pitcher's workload and
// rest, minimum chances, blow-outs, fatigue, the pitch-by-pitch rescale,
// retaliation, the infield-hit band, the base state, the bounds to the
// batter's record and the mercy rule follow, and the chances become the
// cumulative thresholds of the draw.
void ApplyLateAdjustments();

// In pitch-by-pitch play walks and strikeouts come from the count: the
// other chances share their room, and those two become 0.
void RescaleForPitchByPitch();

// The width of the band of infield hits (beaten-out grounders) for a
// batter's base-running rating and hand (1 left), none with a runner on
// third and fewer than two outs.
int InfieldHitBand(int baseRunning, int batterHand, game::BaseState bases, int outs);

// Turns the per-event chances into the cumulative thresholds of the draw.
void AccumulateChances();

}  // namespace zephra::engine
