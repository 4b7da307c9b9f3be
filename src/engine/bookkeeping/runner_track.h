#pragma once

namespace zephra::engine {

// Moves the runners who have crossed the plate this half inning (track
// positions 4 and up) by the bases the decided result would have given
// them, as a half inning without misplays would have them; a home run
// clears every runner's misplay bases instead.
void AdvanceScoredRunnerTrack();

}  // namespace zephra::engine
