#pragma once

// The batter-runner on the park picture: his marker's moves, the trot of a
// line to its end points, and his and the runners' turn on a single.
namespace zephra::gamescreen {

// Puts the batter's marker (box `BatterHand`) on (`MarkerMoveLeft`,
// `MarkerMoveTop`), with his photo and frame, unless the play is a pickoff
// or a ball that got away; on the internet remote never back along his path.
void MoveBatterMarker();
// A stretched hit (a double or a stretch): the batter who already reached
// second on an earlier line does not go back to first on line `line`.
void KeepBatterOnSecond(int line);
// The same check whatever the play: the batter stands on second and an
// earlier line took him there.
void KeepBatterOnSecondAfter(int line);
// Steps of a trot for the shown result, before the screen's scale and speed.
double BaseTrotSteps();
// The line `AnimPlayLine` of code 199: batter, runners and fielders go
// straight to their end points while the ball stays.
void AnimateBaseTrot();
// Once a pitch, on a single: the batter and the runners from first and
// second take their turn past the next base.
void AnimateSingleTurn();

}  // namespace zephra::gamescreen
