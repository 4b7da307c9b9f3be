#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The resume list's work: the saved games of the league folder, the pick
// and the deletions. The list window shows and asks; this decides.
namespace zephra::shell {

// A save shorter than this is not a usable game.
inline constexpr std::uint64_t kUsableSaveBytes = 1000;

// The saved games of the league folder: every file whose extension begins
// with "HAL", in any letter case, in name order ignoring case.
std::vector<std::string> SavedGameNames();

// The list opening: a stray "Previous Play.hal" without date or teams is
// removed.
void RemoveStraySave();

// Picks a save to resume: `BoxFileName` takes its name when the file is a
// usable save (measured without creating it) and true comes back. A short
// or missing file is told "Game unavailable!", leaves no game in progress
// and no name picked.
bool PickSavedGame(std::string_view name);

// Asks "Delete " + name and deletes that save on Yes; true when deleted.
bool DeleteSavedGame(std::string_view name);

// Asks "Delete Selected Saved Games?" and deletes the named saves on Yes.
bool DeleteSelectedGames(const std::vector<std::string>& names);

// Asks "Clear All Saved Games?" and on Yes deletes every save, the ".HAL"
// and the ".HA2" files alike, and leaves no game in progress.
bool ClearAllSavedGames();

// Leaving the list without a pick: no game in progress, no name.
void LeaveResumeList();

}  // namespace zephra::shell
