#pragma once

namespace zephra::postgame {

// For the player at `CurrentSide` and `PlayerSlot`: draws the injury's code
// when none is set (a long injury draws a major one), makes a short
// pitching injury one of the arm, and stores the code as his `InjuryType`.
void ChooseInjuryType();

}  // namespace zephra::postgame
