#pragma once

#include <array>
#include <string>

#include "store/records/players/player_record.h"

// One player's real season line beside the same line moved into another
// home park and, on request, another league and season. Nothing is written.
namespace zephra::reports {

enum class WhatIfReport { Batting, Pitching };

struct WhatIfChoice {
  WhatIfReport Report = WhatIfReport::Batting;
  int Park = 0;  // the park number the line moves into
  // "Use Below Year/League": the league-season whose rates the line takes.
  bool UseYearLeague = false;
  int Season = 0;
  int League = 1;
};

// AB, H, 2B, 3B, HR, BB, K, then average, on-base and slugging.
struct WhatIfLine {
  std::array<int, 7> Counts{};
  std::array<double, 3> Rates{};
  // The ten grid texts: counts as plain numbers, rates "#.000".
  std::array<std::string, 10> Texts() const;
};

struct WhatIfLines {
  WhatIfLine Actual;
  WhatIfLine Recomputed;
};

WhatIfLines RecomputeWhatIfLine(const store::PlayerRecord& player, const WhatIfChoice& choice);

}  // namespace zephra::reports
