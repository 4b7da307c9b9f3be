#pragma once

#include "shell/snapshot/panel_model.h"

// The "Playoffs" view of the right half: the playoff leaders in three
// columns, batting, pitching and teams, one block of each player column
// drawn at random at every paint.
namespace zephra::shell {

// Writes the view into `panel`, reset beforehand, from `FillPlayoffGrids`.
void DisplaySnapShotPlayoffs(SnapshotPanel& panel, int statSet, int leagueChoice);

// The drawn grid columns of the batting and the pitching block.
int DrawPlayoffBattingColumn();
int DrawPlayoffPitchingColumn();

}  // namespace zephra::shell
