#pragma once

namespace zephra::engine {

// Decides what happens next between the current batter and pitcher: one
// pitch in pitch-by-pitch mode, the whole plate appearance in at-bat mode,
// leaving it in the current play's result. With `ChanceAnalysisOnly` set it
// only computes the chances of the analysed batter and pitcher into
// `AnalysisChances`, draws nothing, and leaves the game's chances, matchup,
// counts and cursors as they were.
void FindPitchResult();

}  // namespace zephra::engine
