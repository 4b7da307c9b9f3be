#pragma once

#include <filesystem>

#include "store/records/players/player_record.h"

// The program's file of historical player seasons, as the legacy roll reads it.
namespace zephra::teams {

// The historical file in the program folder.
std::filesystem::path LegacyRookieFilePath();

// Records in the historical file: its length over 1200, rounded; 0 when the
// file is missing. The file is never created by asking.
int LegacyRookieFileRecords();

// Fills the roll's table of historical seasons from the file, with the first
// and last record of each season.
void LoadLegacySnip();
// Empties that table.
void ReleaseLegacySnip();

// Record n (1-based) of the historical file; zeros past its end.
store::PlayerRecord LegacyHistoricalRecord(int n);

}  // namespace zephra::teams
