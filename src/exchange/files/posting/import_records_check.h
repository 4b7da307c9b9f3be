#pragma once

#include "postgame/box_file/box_score_record.h"

namespace zephra::exchange::files {

// The record-book check of an imported game for side `side` (1 or 2), after
// its team was posted and saved: each box entry of a player of the side's
// team goes back into his game lines (stat set 3), and the player and team
// checks run against the league's record book, then against the all-time
// book when the rules' `ApplyAllTimeRecords` is 1. A playoff game changes
// no book. The game lines stay in memory for the leader update.
void ImportRecordsCheck(int side, const postgame::BoxScoreRecord& box, bool playoff);

}  // namespace zephra::exchange::files
