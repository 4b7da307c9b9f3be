#pragma once

// The close play at a base after the runner-advance phase has decided the
// runner's fate (`RunnerSafe`): how the play looks, the slide, tag and call,
// the ball marker, an appeal and a close call marked for review. The lines
// never change the outcome.
namespace zephra::engine {

// Tells the play on the runner going to PlayAtBaseTarget with the chance
// PlayAtBaseChance; the throw came from FielderPosition to RelayPosition.
void ResolvePlayAtBase();

// Whether the play just told was an easy run home, which has already
// written the runner's ",3H " to the batter's cell.
bool EasyRunHomeNoted();

// The runner in RunnerNameText overslides the base and dives back.
void DescribeRunnerOffBag();

// The fielder at FielderPosition throws the ball into the stands: his
// error, and every runner takes one base.
void ThrowIntoStands();

}  // namespace zephra::engine
