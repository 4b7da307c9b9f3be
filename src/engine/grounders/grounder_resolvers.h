#pragma once

// The plays of a ground ball once it is fielded: the double-play chance,
// the throw to first with runners in scoring position, the force, the
// double play. The ground ball's own resolver runs them; each reads and
// leaves the play's state.
namespace zephra::engine {

// The chance in percent that the grounder becomes a double play, or -99
// when none is possible: GroundBallPlay::DoublePlayChance.
void CalcDoublePlayChance();

// Keeps the pitcher and reached-on-error entries of bases 1..3 before
// anything moves (GroundBallPlay's pre-play entries).
void KeepPrePlayRunners();

// The throw to first: with the bases empty, a runner on second, a runner
// on third, runners on second and third. After a throwing error each only
// charges it and writes the summary; the caller moves batter and runners.
void ResolveGroundOutToFirst();
void ResolveGrounderRunnerOnSecond();
void ResolveGrounderRunnerOnThird();
void ResolveGrounderRunnersOnSecondAndThird();

// A runner on first and no double play: the sure out at first or the
// force of the lead runner, the relay too late, the batter on the
// fielder's choice.
void ResolveForcePlay();

// A runner on first and a double play drawn: the first out, the relay to
// first, the credits and the runners left.
void ResolveDoublePlay();

}  // namespace zephra::engine
