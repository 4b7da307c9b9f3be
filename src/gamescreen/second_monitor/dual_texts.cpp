/*
 * Turns plain numbers into the fixed-width texts and sort keys of the second screen, without
 * reading or changing game state. WithSignPlace is the base of several of them: it puts a blank
 * where a minus sign would stand, so columns line up. The longer lines are assembled from the
 * smaller helpers, as the pitcher's line joins InningsTenths and two OpponentSplitText parts.
 */
#include "gamescreen/second_monitor/dual_texts.h"

#include <algorithm>
#include <cmath>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"

namespace zephra::gamescreen {

std::string WithSignPlace(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// The limits are tested from the highest down, since 35 would pass the lower ones as well. From
// inning 40 the heading has two digits again.
std::string InningHeading(int inning) {
  if (inning > 29) return std::to_string(inning - 30);
  if (inning > 19) return std::to_string(inning - 20);
  if (inning > 9) return std::to_string(inning - 10);
  return std::to_string(inning);
}

std::string RunsCell(int runs) { return runs > 9 ? "*" : std::to_string(runs); }

std::string LineScoreTeamText(std::string_view city, bool recordsOn, int wins, int losses) {
  const std::string trimmed(platform::TrimmedText(city));
  if (!recordsOn || wins + losses <= 0) return trimmed;
  const std::string record = " " + std::to_string(wins) + "-" + std::to_string(losses);
  // The record's leading blank counts towards the 18. "San Francisco" with " 10-5" is exactly 18
  // and stays whole; with " 10-12" it would be 19, so it becomes "San Francisc 10-12".
  if (trimmed.size() + record.size() <= 18) return trimmed + record;
  return trimmed.substr(0, 12) + record;
}

std::string CountLineText(int inning, int outs, int balls, int strikes, int ballsForWalk, int strikesForStrikeout) {
  // With four balls for a walk, a count of 4 is shown as 3.
  const int shownBalls = std::min(balls, ballsForWalk - 1);
  const int shownStrikes = std::min(strikes, strikesForStrikeout - 1);
  return "Inning:" + WithSignPlace(inning) + "           Outs:" + WithSignPlace(outs) + std::string(10, ' ') +
         std::to_string(shownBalls) + "-" + std::to_string(shownStrikes) + "  ";
}

std::string RightIn(int value, int width) {
  std::string text = WithSignPlace(value);
  const auto n = static_cast<std::size_t>(width);
  if (text.size() < n) return std::string(n - text.size(), ' ') + text;
  // The front is cut, so 123 in width 3 loses just its blank sign place.
  return text.substr(text.size() - n);
}

std::string AverageCell(double average) {
  if (average >= 1) return "1.000";
  return " " + store::FormatNumber(average, ".000");
}

double BenchSortKey(std::string_view bats, double average) {
  // The groups lie 11111 apart, far more than an average can shift the key, so averages sort only
  // within a group. Subtracting puts the best first: left-handers at .300 and .250 get 12110.7 and
  // 12110.75.
  const double group = bats == "L" ? 11111 : bats == "R" ? 22222 : 0;
  return group + 1000 - average;
}

double BullpenSortKey(std::string_view throws, double earnedRunAverage) {
  // A right-hander at 3.50 gets 100002.5 and so sorts behind a left-hander at 4.20.
  return (throws == "R" ? 99999 : 0) + earnedRunAverage;
}

std::string InningsTenths(int outs) {
  // The first division drops the remainder and the second keeps it as tenths: 8 outs give 2 + 0.2.
  return store::FormatNumber(outs / 3 + (outs % 3) / 10.0, "#0.0");
}

double PlayoffEarnedRunAverage(int earnedRuns, int outs) {
  if (outs < 1) return 0;
  // Three earned runs in 7 outs give 27 / 2.333, shown as 11.57.
  const double average = 9.0 * earnedRuns / (outs / 3.0);
  return average > 0 ? std::round(average * 100) / 100 : average;
}

std::string BuntPart(bool basesEmpty, int outs, int storedHitBunt, int storedSacrificeBunt, bool pitcherBats) {
  const bool forHit = basesEmpty || outs == 2;
  const int rating = (forHit ? storedHitBunt : storedSacrificeBunt) - 100;
  const char* lead = forHit || pitcherBats ? "      Bunt " : "    Bunt ";
  return lead + std::to_string(rating);
}

std::string OpponentSplitText(int hits, int atBats) {
  if (atBats <= 0 || hits <= 0) return " .000";
  // Rounding comes before the test for one, and each result is five characters wide: 1 for 3 gives
  // ".333 ".
  const double average = std::round(1000.0 * hits / atBats) / 1000;
  if (average >= 1) return "1.000";
  return store::FormatNumber(average, ".000") + " ";
}

std::string PitchingTodayText(const PitchingToday& t) {
  std::string text = "Pitches:" + WithSignPlace(t.Pitches) + " ";
  // Whole-number division lowers the estimate to a multiple of five, so 87 reads (85).
  text += t.ShowEstimate ? "(" + std::to_string(t.Estimate / 5 * 5) + ") " : " ";
  text += InningsTenths(t.Outs) + " IP  ";
  if (t.Hits > 0) text += WithSignPlace(t.Hits) + " H ";
  if (t.EarnedRuns > 0) text += WithSignPlace(t.EarnedRuns) + " ER ";
  if (t.Walks > 0) text += WithSignPlace(t.Walks) + " BB ";
  if (t.Strikeouts > 0) text += WithSignPlace(t.Strikeouts) + " K";
  return text + "   L/R" + OpponentSplitText(t.HitsLeft, t.AtBatsLeft) + "/" +
         OpponentSplitText(t.HitsRight, t.AtBatsRight);
}

}  // namespace zephra::gamescreen
