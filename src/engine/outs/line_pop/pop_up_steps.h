#pragma once

#include <string_view>

// What the pop out and the dropped pop-up share: the crowd, the wind and
// the fielders calling for the ball.
namespace zephra::engine {

// The crowd of the line about to be written: a cheer when the home side
// fields (a bare sound for the third out), a groan when it bats.
void SetPopUpCrowd();

// Whether the wind blowing in holds an infield pop-up up into a shallow fly.
bool WindHoldsItUp();

// The shallow fly the wind holds up, told towards the outfield.
void TellWindHoldingItUp();

// The fielders call for it, one of a pair now and then waving the other off;
// the second pair member may leave it in doubt (MayDropInFlag).
void TellCallingForIt();

// The wind plays tricks with the ball, when `chance` 1 in n comes up and
// the wind is stronger than 15 + a 1..`gustSpread` draw.
void TellWindTricks(int chance, int gustSpread = 25);

// Runners on first and second and a pop-up in fair ground away from the
// lines: the infield fly rule may apply, the outs and the fielder permitting.
bool InfieldFlySituation();

// Whether the home side bats in the ninth or later and trails.
bool HomeTrailsLate();

}  // namespace zephra::engine
