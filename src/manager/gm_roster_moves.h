#pragma once

namespace zephra::manager {

// The computer general manager's roster moves for the team of
// `CurrentSide` before its game: call-ups, demotions and the active roster
// brought within the day's limits.
void ComputerGMRosterMoves();
// The same for team `team` in side `side`; the caller's cursor is left as it was.
void ComputerGMRosterMoves(int team, int side);

}  // namespace zephra::manager
