#pragma once

#include <string>
#include <vector>

#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

// A seasons list as a window shows it.
struct SeasonsList {
  std::vector<std::string> Entries;
  bool Enabled = true;
  std::string Text;  // the list's text; empty when it shows no choice
};

// One entry per season with player or team seasons, "Seasons: All N" last
// and the text "Seasons:N"; "None" for none.
SeasonsList SeasonsListFromCounts(const store::EncyclopediaSeasonCounts& counts);

// `BuildSeasonsIncludedList`: the career view shows "------" only, disabled;
// otherwise the current encyclopedia's seasons are counted afresh.
SeasonsList BuildSeasonsIncludedList(bool careerView);

}  // namespace zephra::reports
