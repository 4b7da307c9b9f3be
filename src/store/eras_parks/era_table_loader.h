#pragma once

namespace zephra::store {

// Reads "Baseball-Era.dat" from the program folder into the era table,
// repairs and completes it, derives the league percentages and the later
// seasons, and saves it. An empty or missing file gives a table of neutral
// rows; a failed save is reported and the loaded table kept.
void LoadEraTable();

// Writes seasons 1876..2100 of every league to "Baseball-Era.dat" when that
// changes the file; returns whether it did. Throws FileError when the file
// cannot be written.
bool SaveEraTable();

}  // namespace zephra::store
