#pragma once

// The computer manager's decisions inside the game step.
namespace zephra::engine {

// Before the pitch: a runner who left the game is replaced; the offence's
// bunt, steal, hit-and-run and bunt-for-a-hit calls.
void MakeComputerCallsBeforePitch();
// A runner going on the pitch may get no jump: the steal is called off.
void ApplyStealJump();
// After the play: the runner who left, the fielding side's lineup repair, an
// empty mound and the relief after a rain delay.
void MakeComputerSubstitutions();
void ConsiderPinchRunner();
void ConsiderDefensiveReplacements();

}  // namespace zephra::engine
