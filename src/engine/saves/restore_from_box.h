#pragma once

#include <string>

// Rebuilds both teams of the box score in memory and every player's
// statistics of that game: the exact inverse of what the box save keeps of
// each player. Each side's team is loaded again from the league files, its
// game lines cleared and then filled from the box's entries; in a regular
// game the same values are added back to the season figures, which the
// league files do not hold until the game is over. A player no longer on
// his team gets nothing back. `GameInProgress` is left as it was found.
namespace zephra::engine {

void RestoreGameFromBox();

// A played game's box `boxName` read in the current format and its game
// restored as above; false, with nothing restored, when the box cannot be read.
bool RestoreGameFromBoxFile(const std::string& boxName);

}  // namespace zephra::engine
