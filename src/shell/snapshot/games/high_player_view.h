#pragma once

#include "shell/snapshot/panel_model.h"

// The "High - Player" view of the right half: nine of the league's lists of
// single-game bests, at most ten rows each, every row a link to its game's
// box score.
namespace zephra::shell {

// Cleans the top-performances table, writes it back when that changed it,
// and writes the view into `panel`, reset beforehand.
void DisplaySnapShotHighPlayer(SnapshotPanel& panel, int statSet, int leagueChoice);

}  // namespace zephra::shell
