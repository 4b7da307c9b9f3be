#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "store/records/players/career_record.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

// What the encyclopedia's windows share while the program runs.
struct EncyclopediaState {
  // The 50 trimmed names as the names editor was opened with them.
  std::array<std::string, store::kEncyclopediaSlots> OldEncyclopediaNames;
  // The careers of the last build or career read, career 1 first.
  std::vector<store::CareerRecord> CareerTable;
};

EncyclopediaState& Encyclopedia();

// The please-wait label of a long encyclopedia job: each call shows its text
// and lets pending window events run; an empty text hides the label. A job
// run without a window passes an empty function.
using EncyclopediaProgress = std::function<void(const std::string&)>;

}  // namespace zephra::reports
