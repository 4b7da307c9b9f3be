#pragma once

namespace zephra::manager {

// The computer general manager's roster moves for the team of
// `CurrentSide` before its game: call-ups, demotions and the active roster
// brought within the day's limits.
void ComputerGMRosterMoves();

}  // namespace zephra::manager
