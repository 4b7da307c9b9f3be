#pragma once

// One pitch on the park picture: the ball from the pitcher to where the
// result puts it while the runners take their leads, the speed on the field
// when it arrives, and on a wild pitch or passed ball the ball rolling away.
namespace zephra::gamescreen {

// Steps of a pitch over `distance` twips: fewer for a faster pitch, times
// the screen's and speed setting's factors, never below 5.
int PitchStepCount(double distance, int pitchSpeed, double speedFactor);

// The pitch of play line `AnimPlayLine`. Nothing for the pitcher's own pickoff throw.
void AnimatePitch();
// The pitch speed under the catcher, when the radar is on.
void ShowPitchSpeedRadar();

}  // namespace zephra::gamescreen
