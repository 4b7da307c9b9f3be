#pragma once

namespace zephra::manager {

// The side's starting pitcher by rotation, rest and usage; 0 when no
// pitcher scores above 0. The first slot wins a tie.
int ChooseStartingPitcher(int side);

}  // namespace zephra::manager
