#pragma once

// The resolvers of balls in play that are caught or fielded: each makes the
// outs of the current play, moves the runners, credits the fielders and
// tells the play.
namespace zephra::engine {

void ResolveGroundBall();
// The ground ball with runners on first and second and nobody out that
// becomes a triple play.
void ResolveGroundBallTriplePlay();
void ResolveFlyOut();
// A fly ball the fielder gets to and drops: his error, every runner moved
// up one base (two with two out), the batter on first or beyond.
void ResolveFlyBallError();
// The opening lines of the dropped fly, its chase and the drop.
void DescribeFlyBallError();
// A grounder or bunt an infielder boots, bobbles or throws away: his error
// (two when the throw also gets past first), the batter and the runners
// moved one base or, with first and second empty, two.
void ResolveGroundBallError();
// The close play at first: the batter out by a step, or safe for an
// infield single (ResolveBangSafe); a bunt single takes the safe road.
// Each names its call in ReviewPlayCode for the replay review.
void ResolveBangPlay();
void ResolveBangOut();
void ResolveBangSafe();
// The race to the bag and the call, "safe!" when the result is a single.
void CallRaceToBag();
void ResolveLineOut();
// The line out with runners on first and second and nobody out that
// becomes a triple play; ResolveLineOut calls it after the catch.
void ResolveLineDriveTriplePlay();
void ResolvePopOut();
// A pop-up dropped for an error.
void ResolvePopUpError();
// A bunt popped up that falls in for a bunt single.
void ResolveBuntPopUp();
// A weak ball in the infield: the fielder and the opening lines; the
// runner-advance phase decides the out or the infield single.
void ResolveInfieldChance();
// A sinking liner to the outfield: the outfielder and the opening lines;
// the runner-advance phase decides the catch or the hit.
void ResolveOutfieldChance();
// A pitch fouled off: its kind and lines; no count, out or statistic moves.
void ResolveFoulBall();
// A catchable foul fly dropped: the fielder's error; the at-bat goes on.
void ResolveDroppedFoul();
// A ground ball that hits a runner: he is out, the batter has a single.
void ResolveBallHitsRunner();

}  // namespace zephra::engine
