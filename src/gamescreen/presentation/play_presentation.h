#pragma once

// A shown play's presentation as the game window runs it: the play's start,
// each line's animation by its marker code, and the closing frames.
namespace zephra::gamescreen {

// Before the lines: the speed factor, an empty replay store, the play view
// and, with video on (and manual entry off or results-only), the markers.
void BeginShownPlay();
// The animation the marker code of `line` names; true once an animation
// of the play has run.
bool AnimatePlayLine(int line);
// A line the runner-advance phase added after the play's lines were shown:
// its cues join the play view, then a base-play line, a throw that got away
// and the fielder who runs it down are animated.
void AnimateAddedLine(int line);
// Three more frames when the last animated line was the play's last.
void FinishShownPlay();

}  // namespace zephra::gamescreen
