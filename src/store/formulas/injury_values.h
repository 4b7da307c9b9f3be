#pragma once

namespace zephra::store {

// For each player of the team just loaded into CurrentSide (team
// CurrentTeam), his durability, whether he may be hurt in today's game and
// how long an injury would keep him out. Only while a game is in progress.
// Leaves PlayerSlot at 101. The argument is not read.
void PrepareGameInjuryValues(int unused);

}  // namespace zephra::store
