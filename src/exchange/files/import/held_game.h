#pragma once

#include <span>

#include "postgame/box_file/box_score_record.h"
#include "store/records/league/game_score_record.h"

// Whether a game that names no schedule entry (a playoff or an unscheduled
// game) is one the league already holds: posting it again would count its
// lines twice.
namespace zephra::exchange::files {

// The number (1..) of the first played game with the box's date and season
// year, playoff mark, visitors and home and the same runs, hits and errors
// on both sides; 0 when none. A year of 0 on either side stands for
// `seasonYear`, as the played games read it.
int HeldPlayedGame(const postgame::BoxScoreRecord& box, std::span<const store::GameScoreRecord> played,
                   int seasonYear);

}  // namespace zephra::exchange::files
