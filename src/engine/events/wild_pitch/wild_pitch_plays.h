#pragma once

// The wild pitch, the passed ball and the balk: what the resolver and the
// runners' phase after a ball that got away share.
namespace zephra::engine {

// The play at the plate when the runner on third tries to score on a wild
// pitch or passed ball with another runner on: out 3 times in 10, the
// charge taken back when the out ended the inning or he was the only
// runner; then, the inning going on, the runners move up a base.
void ResolvePlayAtPlateOnWildPitch();

// The pickoff move on which a balk is called once the pickoff throws have
// reached the league's limit: the throw line, written on the line the
// caller opened, and "safe".
void DescribeBalkPickoffMove();

// One wild pitch or balk to the pitcher, one passed ball to the catcher:
// the replay-season and game lines, or the playoff line in a playoff game.
// A wild-pitch or passed-ball count above 250 is first set back to 250.
void ChargeWildPitchToPitcher();
void ChargePassedBallToCatcher();
void ChargeBalkToPitcher();

// Takes back the wild pitch or passed ball charged on this play.
void TakeBackWildPitch();
void TakeBackPassedBall();

}  // namespace zephra::engine
