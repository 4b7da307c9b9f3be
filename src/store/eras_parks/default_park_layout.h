#pragma once

// The layout entry of the picture in use and the entry that serves as the
// default layout, with the copy from one to the other.
namespace zephra::store {

struct ParkLayoutChoice {
  int CurrentParkLayout = 0;  // 0 when no entry belongs to the picture
  int DefaultLayoutPark = 1;
};

ParkLayoutChoice& LayoutChoice();

// Copies the default entry's fielder, runner, batter, fence, stand and
// on-deck spots into entry `CurrentParkLayout`, in memory only; the picture
// name, scoreboard spot, size choices and marks stay. Entries outside the
// table are left alone.
void LoadDefaultParkLayout();

}  // namespace zephra::store
