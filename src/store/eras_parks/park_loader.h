#pragma once

namespace zephra::store {

// Reads both park files from the program folder, repairs and completes every
// park, and builds the pick list. User parks found empty are written back at
// once; the whole table is saved when the era pictures were first set.
void LoadParks();

// The part of LoadParks for records first..last of one park file ("PARKS",
// or "Parks-User" when user): those parks read, repaired and completed over
// the other parks as they stand, their places in the pick list updated, and
// their records written back when LoadParks would write them. A fuzz target reads the
// parks a game uses this way, without the two whole files' cost.
void LoadParkRecords(bool user, int first, int last);

// Writes parks 1..200 and 701..1000 to "PARKS" and 201..700 to "Parks-User",
// each file only when its bytes change. Throws FileError on failure.
void SavePark();

// Sets the photo era of the current park that covers the home team's season:
// the lowest era whose seasons contain it, else 0.
void SelectParkConfiguration(int homeSeason);

}  // namespace zephra::store
