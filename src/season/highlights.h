#pragma once

#include <string>
#include <vector>

// The Highlights tab of the scheduled-games screen: the league's news up to
// the screen's date, newest first.
namespace zephra::season {

inline constexpr int kHighlightSlots = 14;

// The news items (1-based numbers of `LeagueNews`) for the slots, at most
// fourteen: items dated after month/day are left out; items of one date
// keep the order of the screen's exchange sort.
std::vector<int> HighlightItems(int month, int day);

// A slot's date headline: the month abbreviation and the day.
std::string HighlightHeadline(int item);

}  // namespace zephra::season
