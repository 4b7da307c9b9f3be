#pragma once

// What the openings of a ball on the ground and of a line drive share: the
// location phrase drawn afresh and the step back onto the batter's swing line.
namespace zephra::narration {

// The phrase id a location code's text is drawn from; 0 for a code with no
// phrase of its own.
int LocationPhraseId(int location);

// Adds the opening's line. Seven times in ten the opening takes the place of
// the swing line instead: the batter is named again there, and the
// ball-in-play line and its marker move up to it. The draw is made on every
// call.
void StepBackOntoSwingLine();

}  // namespace zephra::narration
