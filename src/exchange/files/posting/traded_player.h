#pragma once

#include <filesystem>

#include "postgame/box_file/box_score_record.h"

namespace zephra::exchange::files {

// A box entry (1..25 of side `side`) whose player no roster slot of the
// side's team holds any more: the player is looked for in the league's
// player file by last name, first name and age among the records of other
// teams (0, the team and the team + 100 are passed over; the lowest record
// wins), and his replay lines receive the entry's cells. The team the box
// names for the side is credited with the entry's lines whether he is found
// or not. An entry of more than 250 pitches, or a found player whose month's
// at-bats (`seasonMonthIndex`, April = 1) exceed 250, is dropped whole.
// Cells above their limits are first set to 0 in the box. Only "BBPLAYER"
// of the league folder `league` is written. Returns the record credited, 0
// when none.
int UpdateTradedPlayer(const std::filesystem::path& league, int side, int entry, postgame::BoxScoreRecord& box,
                       int seasonMonthIndex);

}  // namespace zephra::exchange::files
