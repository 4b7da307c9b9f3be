#pragma once

// The general manager's seven move steps. Each reads `GM().GMMoveMode`: in
// mode 0 it deactivates the candidate of the side in `CurrentSide` with the
// lowest score, in mode 1 it activates the one with the highest, and leaves
// him in `GM().GMPlayerSlot` (0 when none).
namespace zephra::manager {

void PickStarterToMove();
void PickPitcherToCut();
void PickPitcherToAdd();
void PickCatcherToMove();
void PickInfielderToMove();
void PickOutfielderToMove();
void PickPlayerToAdd();

// Flips his active mark: `InactiveFlag` and `UsedInGame` both 0 when he is
// activated, both 1 when he is deactivated.
void SetActive(int side, int slot, bool active);

}  // namespace zephra::manager
