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

// Strike three entered by hand with a wild pitch or passed ball, and a
// steal on the pitch.
void ResolveDroppedThirdStrike();
void ResolveStealAttempt();

// The lines of a check swing, of a swinging strike and of a called strike.
void DescribeCheckSwing();
void DescribeSwingingStrike();
void DescribeCalledStrike();

}  // namespace zephra::engine
