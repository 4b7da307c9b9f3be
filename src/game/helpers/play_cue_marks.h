#pragma once

// Setting the cues of a play line (see PlayLineCues). Every helper takes the
// line number and ignores a line outside the play's capacity; spots are the
// numbered spots of the park picture (1 first, 2 second, 3 third, 4 home).
namespace zephra::game {

// The line the resolver is writing: the last one added (1 before any).
int CurrentPlayLine();

void SetMarkerCode(int line, int code);
// The standard animation, unless a phrase builder already chose one.
void MarkStandardPlay(int line);
void SetBallEnd(int line, int spot);
// The ball ends `thirds` thirds of the way from spot `from` to spot `to`.
void SetBallEndBetween(int line, int from, int to, int thirds);
void SetPathPoint(int line, int index, int spot);
void SetPathPointBetween(int line, int index, int from, int to, int thirds);
void SetThrowTarget(int line, int position, int spot);
void SetLineCrowd(int line, int sound, double volume);
void SetCrowdSound(int line, int sound);
void SetCrowdVolume(int line, double volume);
void SetEffectSound(int line, int sound);
void SetExtraSound(int line, int sound);
void SetBobble(int line, int position);
// Marks the last line for the presentation; at most three lines are marked.
void MarkPlayLine();

}  // namespace zephra::game
