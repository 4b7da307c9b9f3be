#pragma once

namespace zephra::store {

// Reads "Baseball-Era.dat" from the program folder into the era table,
// repairs and completes it, derives the league percentages and the later
// seasons, and saves it. An empty or missing file gives a table of neutral
// rows; a failed save is reported and the loaded table kept.
void LoadEraTable();

// The part of LoadEraTable for seasons first..last of the file: their rows
// read, repaired and derived over the rest of the table as it stands, the
// later seasons extended, and their records written back where they
// changed. A fuzz target reads the rows a team load uses this way, without
// the whole file's cost.
void LoadEraSeasons(int first, int last);

// Writes seasons 1876..2100 of every league to "Baseball-Era.dat" when that
// changes the file; returns whether it did. Throws FileError when the file
// cannot be written.
bool SaveEraTable();

}  // namespace zephra::store
