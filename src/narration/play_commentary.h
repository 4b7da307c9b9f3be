#pragma once

// The game step's play-by-play and colour commentary.
namespace zephra::narration {

// Shows the lines of the play and runs the runner-advancement phase named
// by the play's continuation.
void ShowPlayResult();
void ColorNewPitcherComments();
void ColorInfieldAlignmentComments();
void ColorPrePitchComments();
void ColorBaseSituationComments();
void ColorMatchupComments();
void ColorBatterSwingPhrase();
// Keeps the batter's result of the step in his game so far, for the
// announcer to recall when he is up again.
void RecordBatterInningResult();
// The colour commentary at the end of a play.
void ColorPostPlayComments();
// The opening phrase of a ground ball.
void DescribeGrounderStart();
// A bunt's course and the fielder's handling of it.
void DescribeBunt();

}  // namespace zephra::narration
