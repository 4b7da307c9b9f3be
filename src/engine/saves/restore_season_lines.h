#pragma once

namespace zephra::engine {

// Adds the game lines (stat set 3) of the player at (side, slot) to his
// season figures: the replay-season lines, the month, home, day or night
// and per-opponent tables and the situation tables, so that a season read
// from the league files again includes the part of a resumed game already
// played. For regular games only.
void AddGameLinesToSeason(int side, int slot);

}  // namespace zephra::engine
