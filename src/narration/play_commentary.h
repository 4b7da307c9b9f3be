#pragma once

// The game step's play-by-play and colour commentary.
namespace zephra::narration {

void ColorNewPitcherComments();
void ColorInfieldAlignmentComments();
void ColorPrePitchComments();
void ColorBaseSituationComments();
void ColorMatchupComments();
void ColorBatterSwingPhrase();
// Keeps the batter's result of the step in his game so far, for the
// announcer to recall when he is up again.
void RecordBatterInningResult();
// Puts the play's result in the batter's game so far again after the play
// was shown: a hit stretched by a base, or a chance play decided; a home
// run keeps its description.
void RecordChangedBatterResult();
// The colour commentary at the end of a play.
void ColorPostPlayComments();
// After a home run, a line on the batter's earlier home run of the game, or
// else on his latest double or triple.
void DescribeEarlierHomeRun();
// The opening phrase of a ground ball.
void DescribeGrounderStart();
// A bunt's course and the fielder's handling of it.
void DescribeBunt();

}  // namespace zephra::narration
