#pragma once

#include "store/records/players/player_record.h"

// The rookie class of a new legacy season, added to the free-agent pool of
// the league in `NewSeasonFolder`.
namespace zephra::teams {

// The season just finished: the first in-league team's season.
int LegacyBaseSeason();

// The real rookies of the new season from the historical file, tagged "R-R".
void LegacyRookiesREAL();
// Fictional rookies made from random historical rookie seasons of the six
// seasons before, with drawn names, ages, hands and weaker lines, tagged "R-F".
void LegacyRookiesFICTION();
// One fictional rookie's draws on the historical record `r`; `records` is the
// historical file's record count for the name draws.
void MakeFictionalRookie(store::PlayerRecord& r, int position, int records);

}  // namespace zephra::teams
