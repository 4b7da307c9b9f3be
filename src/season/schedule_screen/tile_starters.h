#pragma once

#include <array>
#include <string>

namespace zephra::season {

// The probable starters' lines of an unplayed game's tile, visitors first:
// each the team's abbreviation and " TBD" until a starter is found. Kept
// until a game is played or the players', teams', managers' or schedule's
// file is written.
std::array<std::string, 2> TileStarters(int game);

// Forgets the kept lines (another league, a reset of the program's state).
void ForgetTileStarters();

}  // namespace zephra::season
