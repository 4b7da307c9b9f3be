#pragma once

// What the two dropped third strikes share: the line of the catcher
// missing the ball, and the passed ball charged to him.
namespace zephra::engine {

// Adds the line of the ball getting by the catcher; on a wild pitch it
// always gets past him.
void TellCatcherMiss(bool wildPitch);

// One passed ball to the catcher: his replay-season and game counts, or his
// playoff count in a playoff game.
void CreditPassedBall();

}  // namespace zephra::engine
