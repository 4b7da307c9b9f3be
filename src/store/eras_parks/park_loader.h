#pragma once

namespace zephra::store {

// Reads both park files from the program folder, repairs and completes every
// park, and builds the pick list. User parks found empty are written back at
// once; the whole table is saved when the era pictures were first set.
void LoadParks();

// Writes parks 1..200 and 701..1000 to "PARKS" and 201..700 to "Parks-User",
// each file only when its bytes change. Throws FileError on failure.
void SavePark();

// Fills the pick list: neutral park first, empty slots (unnamed or "No Name")
// last, the rest by name.
void BuildParkList();

// Sets the photo era of the current park that covers the home team's season:
// the lowest era whose seasons contain it, else 0.
void SelectParkConfiguration(int homeSeason);

}  // namespace zephra::store
