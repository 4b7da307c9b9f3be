#pragma once

#include <string>

// What a shown play puts on the game window besides its lines: the
// home-run banner prepared for the scoreboard, the fielder whose play is
// graded, the animation codes of the lines and the count lights.
namespace zephra::narration {

// "HOME RUN" (with the batter's home-run number outside exhibition games),
// "GRAND SLAM" or "WALK OFF HR", a carriage return and the batter's name in
// capitals; prepared for every shown play.
std::string HomeRunBannerText();

// The last line with a fielding grade names the graded fielder; both stay 0
// when no line has one, or while manual entry is on in its full form.
struct GradedFielder {
  int Slot = 0;
  int Grade = 0;
  int Position = 0;
};
GradedFielder FindGradedFielder();

// The animation starts on the line the ball is hit on, and after a line
// coded 93 the runners' codes 101 and 103 become 199.
void RewriteMarkers();

// The count lights: balls 0..3 and strikes 0..2, any other count none.
struct CountLights {
  int Balls = 0;
  int Strikes = 0;
};
CountLights CountLightsNow();

// The fielding banner of a grade: " Poor Play " below 0, " WEB GEM! " above
// 100, " Great Play! " otherwise.
const char* FieldingBannerText(int grade);

// The sounds of a shown line: in the short play-by-play the bat, hard-hit
// and bunt effects are dropped; the rest play when sound effects are on.
void PlayLineSounds(int line);

// With the narrator reading every line, a shown line is spoken, except a
// pause of dots and a play entered by hand.
void SpeakLine(int line);

// The normal layout shows ten rows of lines; the full-screen arrangement
// sets its own count.
void FitRowsToLayout();

// Play-by-play label `row` shows line `line`: a blank and the line's first
// characters the label holds; its tip is the whole line between blanks.
void ShowPlayLineOnRow(int row, int line);

// A resumed game's rows show its last play again as its film keeps it: its
// last lines, as many as the box has rows, in the rows' form.
void ShowLastFilmedPlay();

}  // namespace zephra::narration
