#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records/indexed_array.h"

namespace zephra::store {

// Pseudo team numbers of the combined season lines of traded players.
inline constexpr int kComboLeagueOneTeam = 701;
inline constexpr int kComboLeagueTwoTeam = 702;
inline constexpr int kComboBothLeaguesTeam = 777;

// Marks a combined line that duplicates another; lists skip it.
inline constexpr char kDuplicateComboText[] = "---";

// The traded-player tables beside LeaguePlayers, indexed by player number
// (element 0 unused); a number past the end reads as unmarked.
struct ComboTables {
  int FilePlayerCount = 0;
  std::vector<std::uint8_t> OnTeamRosterMarks;  // filled by the caller: 1 = on a team's roster
  std::vector<std::int32_t> ComboPartMarks;      // 1 = paired into a combined line
  std::vector<std::string> ComboTeamTexts;       // "NYA-BOS" for combined lines, else empty
  Array1<std::uint8_t, 0, kComboBothLeaguesTeam> TeamSelectFlags;

  const std::string& ComboTeamText(int player) const;
};

ComboTables& Combos();

}  // namespace zephra::store
