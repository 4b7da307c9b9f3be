#pragma once

namespace zephra::teams {

// Rebuilds the league player tables from "BBPLAYER" and "BBPLAYER2" of the
// open league as the draft's pool: players off every roster become free
// agents (team 99), imported data is repaired, a traded player's partial
// records are merged into his combined one, and every free agent is valued
// and given his clutch rating. A never-initialised record and a merged
// record are written back at once; the rest stays in memory until a pick
// writes the player. Sets `DraftPoolLoaded`. Failed writes throw FileError.
void LoadAgents();

// Draws the pool in the draft window.
void DisplayAgents();

}  // namespace zephra::teams
