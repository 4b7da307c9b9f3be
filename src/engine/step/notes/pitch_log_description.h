#pragma once

#include "game/parts/box_score/pitch_log.h"

// The play's description as the pitch log keeps it.
namespace zephra::engine {

// The entry of the play under way; nullptr when the log holds none.
game::PitchLogEntry* CurrentPitchLogEntry();

// ", " and the score, the leader first (the visitors when tied):
// ", Lakeview 3 Rivertown 2".
void AppendScoreToPlayDescription();

// The runners the play moved to third or second, ", sacrifice", the outs
// and the score when they changed, then the current pitch-log entry takes
// the description (unless a steal was called off or a runner got back to
// his base on a pickoff). Nothing on a ball, strike, foul, time or failed
// hidden-ball trick.
void DescribePlayInPitchLog();

// Appends ", " and the outs with " out" when they changed in the play (or
// are three), as "N/A" entries and the play's description show them.
void AppendOutsToPlayDescription();

}  // namespace zephra::engine
