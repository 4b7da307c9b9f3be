#pragma once

#include <filesystem>

#include "postgame/box_file/box_score_state.h"

namespace zephra::postgame {

// Writes the six holders as the box-score file at path, taken as spelled
// (BoxFilePath gives the spelling the folder holds): a new or short file
// is written whole through a temporary file; otherwise only the records
// whose slots differ from the file's are written in place. Returns how many
// records were written.
int WriteBoxFile(const std::filesystem::path& path, const BoxScoreState& box);

// Reads record 1 into its holder and, when its complete flag is 1, records
// 2..6; a record the file does not reach leaves its holder as it was.
// False, and nothing read, when the file is missing.
bool ReadBoxFile(const std::filesystem::path& path, BoxScoreState& box);

}  // namespace zephra::postgame
