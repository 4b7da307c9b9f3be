#pragma once

#include <string>
#include <string_view>

// Combined season lines of players who played for several teams in one
// season. Works on LeaguePlayers and the league's Teams in memory; the
// player file is only measured, never written.
namespace zephra::store {

// Appends one combined record per pair of same-league team records of a
// person (summed replay-season lines), gives the combined lines their team
// texts and pseudo team numbers 701, 702 or 777, and marks the single-team
// records in ComboPartMarks. OnTeamRosterMarks must be filled first.
void ScanComboPlayers();

// A team text as lists show it: trimmed, at most 7 characters, no trailing
// "-" and no trailing one-letter tail; the duplicate marker stays whole.
std::string CleanComboTeamText(std::string_view text);

}  // namespace zephra::store
