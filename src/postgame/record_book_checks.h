#pragma once

namespace zephra::postgame {

// The player at `CurrentSide` / `PlayerSlot` compared with the loaded
// record book for stat set `StatSet` (2 or 3).
void CheckPlayerGameRecords();

// The club of `CurrentSide` compared with the loaded record book.
void CheckTeamGameRecords();

}  // namespace zephra::postgame
