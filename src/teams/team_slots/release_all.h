#pragma once

#include "platform/busy_pointer.h"

// "Release All Players": every rostered player of the open league becomes a
// free agent and every roster empties; teams keep their records.
namespace zephra::teams {

// Asks twice; then, under the busy pointer, each team's own players take
// team 99, remember the team's abbreviation and lose their role settings
// and preferred positions, the team's roster and daily lineups empty; then
// "All Players Released!" is told. Players on a list who belong to another
// team stay. False when the user said No.
bool ReleaseAllPlayers(const platform::BusyPointer& busy = {});

}  // namespace zephra::teams
