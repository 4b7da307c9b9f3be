#pragma once

// The "Clear" and "Computer Generate" buttons of the manager pages. Each
// asks first; "No" leaves everything as it was.
namespace zephra::teams {

enum class SettingsGroup { DepthCharts, Rotation, Bullpen, PinchHitters };

// Asks, then empties the group's settings in slots 1..100 of the side:
// the depth ranks of both hands at positions 2..10, the rotation and spot
// places, the closer, set-up, long-relief and mop-up ranks, or both
// pinch-hitter lists. True when they were emptied.
bool ClearSettingsGroup(int side, SettingsGroup group);

// Asks whether the computer should build the group; the caller then runs
// the computer manager's default for it. The rotation and the bullpen share
// one default, which builds both.
bool ConfirmComputerGenerate(SettingsGroup group);

}  // namespace zephra::teams
