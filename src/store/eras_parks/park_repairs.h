#pragma once

#include "store/records/league/park_record.h"

namespace zephra::store {

// Copies the name kept by older editions into the park name, once.
void CopyShortNameOnce(ParkRecord& park);

// Repairs of a park as read: its name from the older short name, a picture
// name that is a path instead of a file name is dropped.
void RepairParkAsRead(ParkRecord& park);

// Repairs of a stock park as read (park is its number).
void RepairStockPark(ParkRecord& park, int number);

// Completes a park from its neighbours' values: seasons, pictures,
// temperatures, walls and factors. neutral is park 1, pictureDonor park 3.
void CompletePark(ParkRecord& park, const ParkRecord& neutral, const ParkRecord& pictureDonor);

// Whether a park holds no real park: a neutral city or a park of 1876 only.
bool IsEmptyParkSlot(const ParkRecord& park);

}  // namespace zephra::store
