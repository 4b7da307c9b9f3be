#pragma once

// The resolvers of pitches not put in play: a ball or a strike is told (the
// game step keeps the count); a walk and a strikeout end the plate
// appearance with their credits.
namespace zephra::engine {

void ResolveBall();
void ResolveStrike();
void ResolveWalk();
void ResolveStrikeout();

// The intentional walk, whole: pitches, log, lines, credits and runners.
void ResolveIntentionalWalk();

// After a walk: the forced runners move up, the batter takes first.
void ForceRunnersOnWalk();

// A steal on the pitch.
void ResolveStealAttempt();

// "WP", "PB", "BK" and the balls that get away, "BALL-WP" and "BALL-PB":
// the wild pitch and the balk charged to the pitcher, the passed ball to
// the catcher, every runner moving up a base; a ball that gets away leaves
// the runners' decision to its own phase.
void ResolveWildPitchPassedBall();

// Strike three not held: the batter reaches first on a wild pitch or passed
// ball (also strike three entered by hand with either); and the catcher's
// wild throw to first after it, which takes the batter on to second or
// further.
void ResolveDroppedThirdStrike();
void ResolveDroppedThirdStrikeError();

// The catcher's mitt hit by the swing: first base and the catcher's error;
// a foul off his mask, a foul ball for the count.
void ResolveCatcherInterference();
void ResolveFoulOffMask();

// The batter hit by the pitch takes first; tempers may flare.
void ResolveHitByPitch();

// The runner tagged by the fielder hiding the ball: out, or safe.
void ResolveHiddenBallTrick();
void ResolveHiddenBallTrickFailed();

// The lines of a check swing, of a swinging strike and of a called strike.
void DescribeCheckSwing();
void DescribeSwingingStrike();
void DescribeCalledStrike();

}  // namespace zephra::engine
