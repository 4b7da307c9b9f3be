#pragma once

#include "shell/snapshot/panel_model.h"

// The right half's "Batting" and "Pitching" views: the twenty best
// qualified players by batting average or earned-run average with fifteen
// statistics each, then three lists of ten leaders side by side; the
// pitching view closes with the season's no-hitters.
namespace zephra::shell {

void DisplaySnapShotBatting(SnapshotPanel& panel, int statSet, int leagueChoice);
void DisplaySnapShotPitching(SnapshotPanel& panel, int statSet, int leagueChoice);

}  // namespace zephra::shell
