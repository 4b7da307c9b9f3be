#pragma once

#include "shell/snapshot/panel_model.h"

// The "High - Team" view of the right half: eleven short lists of the
// league's single-game team highs and lows from the played games, every row
// a link to its game's box score.
namespace zephra::shell {

// Writes the view into `panel`, reset beforehand, from the played games
// (read again only when "BBSCORES" changed). The stat set and league choice
// of the frame are not read: the panel's league filter is.
void DisplaySnapShotHighTeam(SnapshotPanel& panel, int statSet, int leagueChoice);

}  // namespace zephra::shell
