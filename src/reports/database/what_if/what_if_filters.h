#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The what-if window's lists and the tests a player passes to be listed.
namespace zephra::reports {

// The list indices chosen, as the window's lists number their entries.
struct WhatIfFilters {
  int TeamList = 0;
  int View = 0;  // 0 "Batters", 1 "Pitchers", 2 "All"
  int Position = 0;  // 0 "All", 1..10 P to DH
  int Bats = 0;
  int Throws = 0;
  int BatMin = 9;  // "400 AB"
  int PitchMin = 0;
  int FieldingMin = 0;
  // The teams the team list's entry selects, by team number.
  std::array<bool, 241> Selected{};
};

// `TEAMlist`'s entries: all teams, the two leagues, their divisions and the
// free agents.
std::vector<std::string> WhatIfTeamEntries();
// Sets `filters.Selected` from `filters.TeamList`.
void SelectWhatIfTeams(WhatIfFilters& filters);

std::vector<std::string> WhatIfBatMinEntries();
std::vector<std::string> WhatIfPitchMinEntries();
std::vector<std::string> WhatIfFieldingMinEntries();
std::vector<std::string> WhatIfPositionEntries();

// The first and last season a player may have to be listed: the park and
// era tables hold nothing outside them.
inline constexpr int kWhatIfFirstSeason = 1876;
inline constexpr int kWhatIfLastSeason = 2050;

bool PassesWhatIfFilters(const store::PlayerRecord& player, const WhatIfFilters& filters);

}  // namespace zephra::reports
