#pragma once

// The speed and kind of the pitch the matchup commentary tells, in the
// order it runs them: the base speed, the fatigue, the kind with its line,
// and the speed's limits with the fastball history. Each works on the
// fielding side's current pitcher.
namespace zephra::narration {

void DrawBaseSpeed();
void SlowForFatigue();
void ChoosePitchKind();
void SettlePitchSpeed();

}  // namespace zephra::narration
