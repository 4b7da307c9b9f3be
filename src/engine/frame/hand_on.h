#pragma once

#include "game/parts/codes.h"

// Handing a play on to the runner-advance phase. A resolver leaves the
// phase's code; after the lines are shown the narration runs it. When the
// screen is not drawn the resolver runs it itself, at once.
namespace zephra::engine {

// Leaves `code`; any code but None marks the continuation pending.
void LeaveContinuation(game::ContinuationCode code);

// Which resolvers also run their continuation at once while a quick zoom
// runs: the ground ball and the fly out; the hits only without the screen.
enum class RunAtOnce { WithoutScreen, WithoutScreenOrWhileZooming };

// True when the play's continuation is to run inside the resolver's call.
bool ContinuationRunsAtOnce(RunAtOnce when);

// The phase a code runs: one handler a code, none (nullptr) for None.
using ContinuationHandler = void (*)();
ContinuationHandler HandlerOf(game::ContinuationCode code);

// Runs the phase of the code the play left, if it has one.
void RunContinuation();

// Runs it after the play was shown: the base coach's answer, the grounder's
// runner and the throw home start undecided, and the phase's code is noted
// as the active one first.
void RunShownContinuation();

}  // namespace zephra::engine
