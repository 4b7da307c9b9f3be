#pragma once

// The batting statistics line of the player at CurrentSide and PlayerSlot
// for the stat set in StatSet. Results go to StatLines(): the shared totals
// and the rate, runs-created and situational texts, read by the caller
// before any other statistics routine runs.
namespace zephra::store {

// Fills the totals and every batting text; the spare slot 101 gets only
// the averages. Clears the player's day or night line when its at-bats are
// corrupt (over 1000). A StatSet outside 1..3 becomes 1.
void CalcBattingLine();

// Only the slugging texts of the two hands (SluggingTexts 1 and 2), with
// the repairs of the day and night lines CalcBattingLine makes: the power
// rating of a team load reads nothing else, for every player of both sides.
void CalcSluggingTexts();

// Only what the depth-chart ranking reads: the on-base and slugging texts
// of the two hands and the runs-created texts, from the same totals and
// with the same repairs, cursors and playoff reset as CalcBattingLine.
void CalcChartTexts();

// Only the overall average, on-base and slugging texts (AverageTexts,
// OnBaseTexts and SluggingTexts 3), with the same totals, repairs, cursors
// and playoff reset as CalcBattingLine: a box score's batting lines read
// nothing else.
void CalcOverallRateTexts();

// The runs-created-per-game texts RunRateTexts 1..3; run by CalcBattingLine
// once the totals are done.
void CalcRunsCreatedTexts();

}  // namespace zephra::store
