#pragma once

// The layout entry of the picture in use and the entry that serves as the
// default layout, with the copy from one to the other.
namespace zephra::store {

// The stock park LoadParks makes the default layout's entry, found by name.
inline constexpr char kReferenceParkName[] = "Lighthouse Field";

struct ParkLayoutChoice {
  int CurrentParkLayout = 0;  // 0 when no entry belongs to the picture
  int DefaultLayoutPark = 1;  // set by LoadParks
};

ParkLayoutChoice& LayoutChoice();

struct ParkLayoutRecord;
// Copies the fielder, runner, batter, fence and on-deck label spots of one
// layout into another; nothing else of either changes.
void CopyLabelSpots(const ParkLayoutRecord& from, ParkLayoutRecord& to);

// Copies the default entry's fielder, runner, batter, fence, stand and
// on-deck spots into entry `CurrentParkLayout`, in memory only; the picture
// name, scoreboard spot, size choices and marks stay. Entries outside the
// table are left alone.
void LoadDefaultParkLayout();

}  // namespace zephra::store
