#pragma once

#include "game/parts/box_score/pitch_log.h"

namespace zephra::postgame {

// The box-score file stores the game's pitch-log entries as they are.
using BoxPitchLogEntry = game::PitchLogEntry;

// A stored entry back into the game's log; a batter's slot or side out of
// range names no batter.
void RestoreLogEntry(const BoxPitchLogEntry& from, game::PitchLogEntry& to);

}  // namespace zephra::postgame
