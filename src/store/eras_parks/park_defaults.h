#pragma once

#include "store/records/league/park_record.h"

namespace zephra::store {

// The neutral park's name, city, surface, weather, foul territory,
// temperatures and walls.
void SetNeutralParkValues(ParkRecord& park);

// Makes a park an empty slot: "No Name" in "Anycity" for 2020 with the
// neutral park's weather and walls and the factors of neutral park.
void ResetToEmptySlot(ParkRecord& park, const ParkRecord& neutral);

}  // namespace zephra::store
