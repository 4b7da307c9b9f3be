#pragma once

#include <string>

// The markers of the video chalkboard: laid out before a shown play, moved
// by the animations, and their spots derived again after a layout switch.
namespace zephra::gamescreen {

// The marker layout of the chosen icon style for the shown play, the ball
// at the pitcher, and the replay's first frame. Nothing on an intentional walk.
void SetUpFieldMarkers();
// Moves fielder `position`'s (1..9) or the runner on `base`'s (1..3)
// marker to (`MarkerMoveLeft`, `MarkerMoveTop`).
void MoveFielderMarker(int position);
void MoveRunnerMarker(int base);
// The base, home, position and area spots from where the markers now stand.
void RecalcFieldCoordinates();

// A fielder's small-icon text from the parts the "Chalkboard Icons" menu
// has on, as "SS-JS-10-19"; without ratings and parts, his initials.
std::string FielderIconText(int side, int slot, int position);
// The batter's box: 1 (left-handed) or 2, a switch hitter facing a
// left-hander in 2.
int BatterBox(char bats, char pitcherThrows);

}  // namespace zephra::gamescreen
