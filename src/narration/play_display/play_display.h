#pragma once

#include <string>

// How a shown play stands on the game window: whether it is being shown,
// the line being shown and the row of the play-by-play labels it is on.
namespace zephra::narration {

inline constexpr int kPlayByPlayLabels = 30;
// Of a label, the characters of a line it shows.
inline constexpr int kPlayLabelWidth = 55;

struct PlayDisplayState {
  bool PlayByPlayShowing = false;  // the window's mouse-over handlers wait while set
  int ShownPlayLine = 0;
  int PlayByPlayRow = 0;
  int PlayByPlayRows = 10;
  // An animation has run in the play being shown: no pause between its lines.
  bool PlayAnimated = false;
  // The fielder whose play the lines grade, and the grade; 0 none.
  int GradedFielderSlot = 0;
  int ShownFieldingGrade = 0;
  // The scoreboard's home-run picture caption, prepared for every shown play.
  std::string HomeRunBannerText;
};

PlayDisplayState& PlayDisplay();

// Shows lines 1..count of the play on the labels, row after row; past the
// last row the rows scroll so that the last row holds the newest line.
void ShowPlayLines();

// Before the lines: the home-run banner, the graded fielder and the
// animation codes of the lines. After the runner-advance phase: the graded
// fielder looked for again among its lines when none was found.
void PreparePlayEffects();
void GradeAfterContinuation();
// After the play: a shown fielding banner blinks.
void FinishPlayEffects();

}  // namespace zephra::narration
