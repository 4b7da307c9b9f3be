#pragma once

// "Pitch" on the roster grid's pop-up menu: the player picked in the grid
// (`SelectedPlayerSlot`) becomes the fielding side's pitcher, after the
// relief question and, when the pitcher bats, a double switch.
namespace zephra::teams {

void PitchCommand();

}  // namespace zephra::teams
