#pragma once

namespace zephra::engine {

// The innings of the game from the rules: a scheduled game fixes them at
// its first step, with the doubleheader innings for either game of a
// doubleheader; a game without a schedule entry follows the innings rule
// at every step.
void FixScheduledInnings();

}  // namespace zephra::engine
