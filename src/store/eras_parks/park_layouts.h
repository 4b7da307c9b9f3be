#pragma once

#include <filesystem>

#include "store/files/file_stamp.h"
#include "store/records/indexed_array.h"
#include "store/records/league/park_layout_record.h"

namespace zephra::store {

// The park layouts of "ParkLayouts", one per picture.
struct ParkLayoutTables {
  Array1<ParkLayoutRecord, 1, kParkLayoutSlots> ParkLayoutTable;
  int ParkLayoutCount = 0;
  // The file the table was read from, as it stood then: every game start
  // looks the layouts up, and an unchanged file is not read again. Whatever
  // changes the table in memory clears `Loaded`.
  bool Loaded = false;
  std::filesystem::path LoadedFile;
  FileStamp LoadedStamp;
};

ParkLayoutTables& ParkLayouts();

// The records a layout file of this many bytes holds: a last record counts
// once 50 of its bytes are present; never more than the table's slots.
int CountParkLayouts(std::uint64_t fileLength);

// Reads "ParkLayouts" from the program folder and brings older layouts up to
// date in memory; every slot gets its derived positions. Writes nothing.
// A file unchanged since the last read leaves the table as it is.
void LoadParkLayouts();

// Sets the current park's label positions to their defaults and then to the
// layout of the park's picture (the game's picture while a game is on).
void ApplyParkLabelLayout();

}  // namespace zephra::store
