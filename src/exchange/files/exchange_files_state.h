#pragma once

#include <filesystem>
#include <vector>

#include "exchange/files/played_dates.h"

namespace zephra::exchange::files {

// The export marks of the played games, the export file being written and
// the teams' played dates of the import's posting.
struct ExchangeFileState {
  // ExportMarks[g] for played game g = 1..GameScoreCount (entry 0 unused):
  // 0 not chosen, 1 chosen, 2 written since the window was last activated.
  std::vector<int> ExportMarks;
  std::filesystem::path ExportFilePath;
  TeamPlayedDates PlayedDates;
};

ExchangeFileState& ExchangeFiles();

// Clears every state of the area (tests start from it).
void ResetExchangeFileState();

}  // namespace zephra::exchange::files
