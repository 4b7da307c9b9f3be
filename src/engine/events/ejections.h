#pragma once

#include <string_view>

// A player thrown out of the game after disputing a call, and the suspension
// that may follow.
namespace zephra::engine {

// Marks the player used and ejected, notes it in the game notes (unless
// `gameNote` is false), the injury-and-ejection notes (by `noteName`, his
// name unless given), the play description and the current pitch-log entry;
// the caller tells it in its own lines.
void EjectPlayer(int side, int slot, std::string_view name, std::string_view noteName = {}, bool gameNote = true);

// 1 time in 3 under the "Suspensions" rule, early in the month, for a
// player whose durability is below 10.
bool SuspensionDue(int side, int slot);

// Out until `day` of the current month, told in a line and in the notes.
void SuspendPlayer(int side, int slot, int day);

// The dispute line: the name, a blank and the argument phrase.
void ArgueCall(std::string_view name);

}  // namespace zephra::engine
