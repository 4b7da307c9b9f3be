#pragma once

#include <string>
#include <string_view>

// The texts of the second screen's game page that follow from numbers
// alone: the line score's headings and cells, the count line, the grids'
// number columns and sort keys, the player boxes' lines.
namespace zephra::gamescreen {

// The heading of an inning's line-score column: 10..19 read "0".."9",
// 20..29 the same, above 29 less 30.
std::string InningHeading(int inning);
// A side's runs in one inning: "*" above 9.
std::string RunsCell(int runs);
// The team column: the city, with the record when it is asked for and the
// team has played; a text over 18 characters keeps 12 of the city.
std::string LineScoreTeamText(std::string_view city, bool recordsOn, int wins, int losses);

// "Inning: 3           Outs: 1          2-1  ". The count shown stops one
// short of a walk or a strikeout; the game's own count is left alone.
std::string CountLineText(int inning, int outs, int balls, int strikes, int ballsForWalk, int strikesForStrikeout);

// The number as text with its sign place: " 5", " 12", "-5".
std::string WithSignPlace(int value);
// That text padded on the left and cut to its last `width` characters.
std::string RightIn(int value, int width);
// An average of a lineup or box: "1.000" above or at 1, else " .321".
std::string AverageCell(double average);

// The bench's sort key: switch hitters, then left-, then right-handed,
// each from the best average.
double BenchSortKey(std::string_view bats, double average);
// The bullpen's: left-handers from the lowest earned-run average, then the rest.
double BullpenSortKey(std::string_view throws, double earnedRunAverage);

// Outs as innings and thirds written as tenths: 7 outs "2.1".
std::string InningsTenths(int outs);

// A playoff earned-run average: nine times the earned runs per three outs,
// to two decimals; 0 before the first out.
double PlayoffEarnedRunAverage(int earnedRuns, int outs);

// The bunt part of the batter's rating line: the sacrifice rating with
// runners on and fewer than two out, else the bunt-for-a-hit rating;
// `pitcherBats` always takes the wider lead-in. Ratings are stored plus 100.
std::string BuntPart(bool basesEmpty, int outs, int storedHitBunt, int storedSacrificeBunt, bool pitcherBats);

// The pitcher's line of today, as his box's rating line shows it.
struct PitchingToday {
  int Pitches = 0;
  bool ShowEstimate = false;
  int Estimate = 0;
  int Outs = 0;
  int Hits = 0;
  int EarnedRuns = 0;
  int Walks = 0;
  int Strikeouts = 0;
  // The real season's batters against him by hand (1 left, 2 right).
  int AtBatsLeft = 0, HitsLeft = 0, AtBatsRight = 0, HitsRight = 0;
};
std::string PitchingTodayText(const PitchingToday& today);

// An opponents' average by hand: " .000" without at-bats or hits, "1.000"
// at one, else three decimals and a blank.
std::string OpponentSplitText(int hits, int atBats);

}  // namespace zephra::gamescreen
