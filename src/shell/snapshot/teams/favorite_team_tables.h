#pragma once

#include "shell/snapshot/panel_model.h"

// The team view's two tables: the team's qualified batters by the batting
// order of the panel's tables, then its qualified pitchers, each column's
// best value in bold.
namespace zephra::shell {

// Both tables under the name bar; `games` is what a player qualifies by.
// Gives the top of the pitching table's title.
double DrawFavoriteTeamTables(SnapshotPanel& panel, int team, int statSet, int games);

}  // namespace zephra::shell
