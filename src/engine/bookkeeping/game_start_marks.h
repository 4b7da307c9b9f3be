#pragma once

namespace zephra::engine {

// During the visitors' first plate appearance: the nine batters and the
// pitcher of both sides are free to be used again.
void ClearStartersUsedFlags();

// Once per game: notes who started at each position and credits their
// games started (the playoff lines in a playoff game).
void CreditGameStarts();

// At the start of a half inning: the position of each batting spot of the
// side at bat, for the lineup comparisons of the half inning.
void SaveHalfInningPositions();

}  // namespace zephra::engine
