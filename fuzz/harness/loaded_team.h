#pragma once

// The loaded team (program_steps.h) as the start of a target's image leaves
// it in memory. A target that runs only some steps of a load puts back,
// before each input, what those steps change besides the records its own
// reader fills, so every input starts from the same team.
namespace zephra::fuzz {

// Keeps the team, its manager, lineup and sound records and side 1's
// records of its roster slots, with the side tables the load fills.
void KeepLoadedTeam();

// The team, manager, lineup and sound records, and the roster slots' side
// tables that are not records: availability, fatigue, nicknames, season
// games and the dates the team played.
void RestoreTeamRecords();
// Side 1's players ("BBPLAYER") of the roster slots.
void RestorePlayers();
// Side 1's extended records ("BBPlayer2") of the roster slots.
void RestorePlayers2();

// Leaves on the loaded team's roster only the players of records 1..records,
// the ones a player-file target's input holds, and takes the others off side
// 1, so each step works on the input's players alone and an input costs
// those players' steps, not the whole roster's. Runs after the restores.
void KeepInputPlayersOnly(int records);

}  // namespace zephra::fuzz
