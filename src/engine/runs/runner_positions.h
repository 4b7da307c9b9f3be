#pragma once

#include "game/parts/game_counts.h"

// Moving runners between positions (0 the batter, 1..3 the bases, 4 home,
// 5.. runners kept beyond home for the earned-run review). Each works on the
// position in CurrentRunnerBase; a runner's six entries always move together.
// Callers move the lead runner first, so the target position is empty.
namespace zephra::engine {

// Moves the runner at CurrentRunnerBase to the next position. Runners kept
// beyond home move up with him unless a walk or grounder left a gap below them.
void AdvanceRunner();

// Empties CurrentRunnerBase when it is a base or home (1..4).
void ClearBase();

// Moves the runner kept at a position from home on up one position, all
// his entries but the charged pitcher, and empties the position he left.
void MoveKeptRunner(game::GameCounts& c, int from);

// Moves the runner who scored and stays at home (4) beyond it to position
// 5 with all his entries, so that home is free; runners already kept there
// move up one position first, so none is overwritten.
void KeepRunnerBeyondHome();

// After an out: every runner kept from home (4) on moves up one position
// with all six entries, the highest first, so home is empty again. Only
// the positions up to the highest one in use move.
void ShiftScoredRunners();

}  // namespace zephra::engine
