#pragma once

// The plays of a ground ball once it is fielded: the double-play chance,
// the throw to first with runners in scoring position, the force, the
// double play, the bunt outs. The ground ball's own resolver runs them;
// each reads and leaves the play's state.
namespace zephra::engine {

// The play by the bases once the grounder is told: the throw to first,
// the force or the double play, then the batter and runners after a
// throwing error, the runner on third who runs, and after an out the
// runners kept beyond home moved up. The runner-advance phase of a
// grounder with a runner on third calls it too.
void ResolveGroundBallWithRunners();

// Runners on first and second, nobody out: the third baseman steps on
// third and throws around the horn for three outs.
void ResolveAroundTheHornTriplePlay();

// The bunt is down and the bunter is out at first (or tagged); the runners
// on first and second move up.
void ResolveBuntOut();

// A bad bunt popped up and caught; a runner may be doubled off his base.
void ResolvePoppedBunt();

// The bunt hit the batter out of the box: he is out, the catcher's putout.
void ResolveBuntHitsBatter();

// A runner on second or third caught off his base on a grounder and run
// down while the batter reaches first on the fielder's choice.
void ResolveRundown();
// The rundown of the runner on second, and of the runner on third: an out
// empties his base; neither moves a runner.
void RundownAtSecond();
void RundownAtThird();
// The batter is safe at first: his line, his base and the pitchers he is
// charged to.
void PlaceBatterSafeAtFirst();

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
