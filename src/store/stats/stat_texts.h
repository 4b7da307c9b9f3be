#pragma once

#include <cstdint>
#include <string>

// The fixed-width texts of the statistics lines. Screens, reports and the
// computer manager read several of them back as numbers, so each text reads
// back as the value it shows.
namespace zephra::store {

enum class RateStyle {
  Average,   // averages and on-base percentages: 1 or more shows "1.000"
  Slugging,  // slugging may exceed 1: 1.5 shows "1.500"
};

// A rate to three decimals, five characters wide: " .345", "1.000", " .000";
// a slugging rate above 1 keeps its integer digits ("12.250").
std::string FormatRateText(double rate, RateStyle style);

// The number the rate text of numerator / denominator reads back as, worked
// out without the text: thousandths rounded half away from zero, an average
// shown as "1.000" when it rounds to 1 or more. 0 when the denominator is
// not above 0, as the text shows " .000".
double ShownRate(std::int64_t numerator, std::int64_t denominator, RateStyle style);

// A value written plainly: no blanks, no zero before the point, no trailing
// zeros ("3", "2.5", ".75"); 0 gives "0".
std::string PlainNumberText(double value);

// Earned runs per nine innings to two decimals, written plainly ("3.15",
// "3"); no outs recorded gives "0".
std::string EarnedRunAverageText(int earnedRuns, int outs);

// Innings pitched from outs recorded: " 15.2", " 15.0", " 0.1". The text of
// a line whose outs differ from the line whose first innings decide the
// short form is built by the two-argument overload.
std::string InningsPitchedText(int outs);

// As above, with `shownOuts` the outs of the line that decides the short
// form: when it holds 0, 1 or 2 outs the text is " 0.0", " 0.1" or " 0.2".
std::string InningsPitchedText(int outs, int shownOuts);

}  // namespace zephra::store
