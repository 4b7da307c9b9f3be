#pragma once

namespace zephra::store {

struct ParkRecord;

// A park whose own spots were never set (its pitcher and right fielder at
// one height, as the placeholder spots of `ApplyParkLabelLayout` leave
// them) takes the spots of the default layout entry, when that one is set.
// True when it did.
bool FillNeverSetParkSpots(ParkRecord& park);

}  // namespace zephra::store
