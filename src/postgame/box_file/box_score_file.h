#pragma once

#include <filesystem>

namespace zephra::postgame {

// The box-score file the writer and the readers use: `BoxFileName` + ".BOX"
// in the league folder, or the name whole when it already ends in ".BOX" (in
// any case) or while a game in progress is saved or restored (its ".hal" name).
std::filesystem::path BoxFilePath();

// Writes the game in memory as a box-score file: the six records built in
// the holders, fields this game does not touch keeping the last box's values.
// Only records that differ from the file's are written. A failed write
// throws store::FileError.
void SaveBoxScore();

// Reads the box-score file into the holders and restores the game state
// from them. Reads nothing before the current format (`GameYear` 2004) or
// when the file is missing; returns whether it read.
bool LoadBoxScore();

// Reads record 1 of the box-score file in its short form into
// `CurrentBoxSummary`; returns whether the file was there.
bool ReadBoxScoreSummary();

}  // namespace zephra::postgame
