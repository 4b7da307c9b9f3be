#pragma once

namespace zephra::teams {

// The expected pitches per outing of pool pitcher `player` (a multiple of
// 5, 0 for a pitcher without games), from his real season and the league
// norms of the era row of `EraLeague` (set by the caller). Brings his
// starts within his games and clears a stale EPC override, in memory only.
int FindDraftEPC(int player);

// The figure as the pool shows it: rounded up to a multiple of 5 (101
// shows as 105, 100 as 100).
int EpcShown(int figure);

}  // namespace zephra::teams
