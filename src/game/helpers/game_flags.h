#pragma once

// Flags of the game in progress that many steps and screens ask.
namespace zephra::game {

// Whether the computer, or a person, manages side 1 or 2.
bool Computer(int side);
bool Human(int side);

// Whether a quick zoom runs (the zoom target is not "N").
bool Zooming();

}  // namespace zephra::game
