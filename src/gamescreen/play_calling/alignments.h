#pragma once

// The fielding side's manager sets the depth of the infield and the
// outfield and whether the first baseman holds the runner, with three
// buttons of the play box (and the key "I" for the infield).
namespace zephra::gamescreen {

// One step of the infield cycle while the defence calls, and the captions.
void InfieldLabelClicked();
// One step of the outfield cycle while the defence calls, and the captions;
// a beep on the internet peer's turn.
void OutfieldLabelClicked();
// Holding the runner on first, or playing behind him; refused with a beep
// when it is not the human defence's call.
void HoldLabelClicked();

}  // namespace zephra::gamescreen
