#pragma once

#include "teams/card/heading_strips.h"

// The "vs Team" tab's sorting: a click on a heading strip sorts its table.
namespace zephra::teams {

// The strips' clicks: the batting table ascending on "Opponent" (column 1),
// descending on any other; the pitching table ascending also on "Ave" and
// "ERA" (columns 13 and 14).
void HeaderVsTeamBatGridClick(int column);
void HeaderVsTeamPitchGridClick(int column);

}  // namespace zephra::teams
