#pragma once

namespace zephra::store {

// Brings `GameScores` and `Playoffs` up to date with "BBSCORES" and
// "BBPLAYOFFS" for the team loader: they are read (and their repairs written)
// only when either file changed since the loader last read them, or the
// league folder did. Unchanged files leave the tables as they are.
void RefreshGameScores();

}  // namespace zephra::store
