#pragma once

#include "shell/snapshot/panel_model.h"

// The right half's "Leaders" view: the ten best qualified batters with
// three short lists (home runs, runs batted in, OPS), then the ten best
// qualified pitchers with theirs (wins, saves, strikeouts).
namespace zephra::shell {

void DisplayOpeningLeaders(SnapshotPanel& panel, int statSet, int leagueChoice);

}  // namespace zephra::shell
