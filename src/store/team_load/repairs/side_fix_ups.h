#pragma once

#include <filesystem>

// Built-in corrections that work on the slots of the loaded side
// (`CurrentTeam` in `CurrentSide`), each applying the rows of its kind in
// `FixUps()`.
namespace zephra::store {

// On a game side, a player missing from folder's player file is made in
// the lowest slot whose player has no real games, numbered after the file's
// last record, with `PlayerSlot` on him; `playerMade` then corrects him and
// writes the side to folder, before the next one is numbered; it is given
// the team and side.
using PlayerMade = void (*)(const std::filesystem::path& folder, int team, int side);
void AddMissingPlayers(const std::filesystem::path& folder, PlayerMade playerMade);

// Players missing from a team season's daily lineups are put into the
// listed entries.
void FixDailyLineups();

}  // namespace zephra::store
