#pragma once

#include <string>

#include "store/records/indexed_array.h"
#include "store/records/league/park_record.h"

namespace zephra::store {

// Every ballpark of both park files, the sorted pick list and the park of
// the current game or park screen.
struct ParkTables {
  Array1<ParkRecord, 1, kParkCount> Parks;
  int CurrentPark = kNeutralPark;
  // The pick list sorted by name, with the park number at each position.
  Array1<std::string, 1, kParkCount> ParkPickNames;
  Array1<int, 1, kParkCount> ParkPickNumbers;
  // The photo era of the current park that covers the home team's season.
  int ParkImageEra = 0;
  // The park picture of the game in progress and its kind (day, night or alternate).
  std::string ParkImageFile;
  ParkPhotoKind ParkImageKind = ParkPhotoKind::Day;
};

ParkTables& Ballparks();

inline ParkRecord& Parks(int park) { return Ballparks().Parks[park]; }

}  // namespace zephra::store
