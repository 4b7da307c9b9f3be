#pragma once

// The topics of the new-batter sequence before the pitch, each deciding
// by itself whether it speaks.
namespace zephra::narration {

// The remarks at the start of a half-inning.
void ColorInningStartComments();
// The introduction of the batter, his uniform number and the lead-off remark.
void IntroduceBatter();
// The pinch hitter's lines.
void DescribePinchHitter();
// The lineup spot in the first inning, the position and the rumour remark.
void DescribeLineupSpot();
// The early lead, first run, putting the game away, rally cry and winning-run remarks.
void ColorGameSituationRemarks();
// The season line on the batter's first time up in the game.
void DescribeSeasonLine();
// Platoon split, today's line, strikeouts and walks today, lefty against
// lefty and the situational splits.
void DescribeBatterSplits();
// The batter's month.
void DescribeMonthLine();
// The batter's game so far.
void DescribeBatterGameContext();
// The bunting and on-deck remarks.
void ColorBuntAndOnDeckRemarks();
// The cycle watch.
void WatchForCycle();
// The plane overhead.
void ColorPlaneOverhead();
// The infield shift.
void DescribeInfieldShift();

}  // namespace zephra::narration
