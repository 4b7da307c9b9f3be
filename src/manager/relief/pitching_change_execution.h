#pragma once

// Carries out the pitching change the judgement ordered: when the computer
// may change this side's pitcher, has the reliever chosen and brought in;
// a change made on the screen is announced in the play-by-play, told to a
// person at bat when the set-up asks for it, marked for the internet peer
// and repainted. Leaves `CurrentSide` at the fielding side.
namespace zephra::manager {

void CarryOutPitchingChange();

}  // namespace zephra::manager
