#pragma once

// The team-slot tools' shared choice.
namespace zephra::teams {

struct SlotToolState {
  // The slot a tile's menu chose for a single-team move or import; 0 none.
  int TeamToolSlot = 0;
};

SlotToolState& SlotTools();

}  // namespace zephra::teams
