#pragma once

#include <span>
#include <string>
#include <vector>

// "Edit Real or Replay Statistics?" and "Edit Display Selections": the two
// small windows of the team statistics sheets.
namespace zephra::teams {

// "Edit REAL Statistics": the real set, or, in a league hiding real
// statistics, a message and the replay set.
void ChooseRealStatistics();
// "Edit REPLAY Statistics": asked first; true when chosen.
bool ChooseReplayStatistics();

// The display list's entries: "Last,First" of each listed player.
std::vector<std::string> DisplayListEntries(int side, std::span<const int> slots);

}  // namespace zephra::teams
