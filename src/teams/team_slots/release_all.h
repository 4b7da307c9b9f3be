#pragma once

// "Release All Players": every rostered player of the open league becomes a
// free agent and every roster empties; teams keep their records.
namespace zephra::teams {

// Asks twice; then each team's own players take team 99, remember the
// team's abbreviation and lose their role settings, the team's roster and
// daily lineups empty, and "All Players Released!" is told. Players on a
// list who belong to another team stay. False when the user said No.
bool ReleaseAllPlayers();

}  // namespace zephra::teams
