#pragma once

namespace zephra::season {

// Each batting spot's starter who never left carries his position as his
// box-score code, as a game played without the screen needs.
void MarkStartersPositions();

// Plays the game set up without the screen until it is over; false when
// the game stopped before its end (no longer in progress, not over), also
// when a side cannot field it or it stops moving on: it is then left
// unfinished and out of progress, so a run of games always ends.
bool PlayToTheEnd();

}  // namespace zephra::season
