/*
 * Writes rates, earned run averages and innings as short texts. FormatRateText takes a quick route
 * through whole thousandths and falls back on FormatNumber, so both routes must give the same
 * text. ShownRate repeats that rounding on integers and has to stay in step with them.
 */
#include "store/stats/stat_texts.h"

#include <cstdint>

#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

// "3.00" -> "3", "2.50" -> "2.5", ".00" -> "0".
std::string TrimDecimals(std::string text) {
  // Without this test a whole number such as "100" would lose its zeros.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // Trimming ".00" leaves nothing and "-.00" leaves a lone sign; both become "0".
  if (text.empty() || text == "-") return "0";
  return text;
}

// The text FormatNumber's patterns give below, written straight from the
// rounded thousandths: every player's line formats a score of rates.
std::string RateTextOfThousandths(std::uint64_t thousandths, RateStyle style) {
  if (thousandths >= 1000 && style == RateStyle::Average) return "1.000";
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* first = end;
  for (int i = 0; i < 3; ++i) {
    *--first = static_cast<char>('0' + thousandths % 10);
    thousandths /= 10;
  }
  *--first = '.';
  // A blank stands in for the missing integer digit: 345 gives " .345", while 12250 gives
  // "12.250".
  if (thousandths == 0) *--first = ' ';
  for (; thousandths > 0; thousandths /= 10) *--first = static_cast<char>('0' + thousandths % 10);
  return std::string(first, end);
}

}  // namespace

std::string FormatRateText(double rate, RateStyle style) {
  // A negative rate, a NaN or a failed rounding goes on to the slower route.
  if (std::uint64_t thousandths = 0; rate >= 0 && RoundedUnits(rate, 3, thousandths)) {
    return RateTextOfThousandths(thousandths, style);
  }
  if (rate < 0) return FormatNumber(rate, "#.000");
  const std::string text = FormatNumber(rate, "#.000");
  if (text == ".000") return " .000";
  if (text[0] == '.') return " " + text;
  if (style == RateStyle::Average) return "1.000";
  return FormatNumber(rate, "0.000");
}

double ShownRate(std::int64_t numerator, std::int64_t denominator, RateStyle style) {
  if (denominator <= 0) return 0;
  const bool negative = numerator < 0;
  // Rounding the magnitude sends halves away from zero for both signs: 1 of 16 is 62.5
  // thousandths, and (2000 + 16) / 32 gives 63.
  const std::int64_t magnitude = negative ? -numerator : numerator;
  // Exact in whole numbers: (1000 n / d) + 1/2, rounded down.
  const std::int64_t thousandths = (2000 * magnitude + denominator) / (2 * denominator);
  if (negative) return -static_cast<double>(thousandths) / 1000;
  if (style == RateStyle::Average && thousandths >= 1000) return 1;
  return static_cast<double>(thousandths) / 1000;
}

std::string PlainNumberText(double value) { return TrimDecimals(FormatNumber(value, "#.0000000000")); }

std::string EarnedRunAverageText(int earnedRuns, int outs) {
  if (outs < 1) return "0";
  // 70 earned runs in 600 outs are 630 / 200 = 3.15.
  const double average = earnedRuns * 9.0 / (outs / 3.0);
  return TrimDecimals(FormatNumber(average, "#.00"));
}

std::string InningsPitchedText(int outs) { return InningsPitchedText(outs, outs); }

std::string InningsPitchedText(int outs, int shownOuts) {
  // The digit after the point counts thirds: 47 outs are 15 innings and 2 outs, " 15.2".
  const auto whole = Int(outs / 3.0);
  const auto thirds = outs - 3 * whole;
  std::string text = " " + PlainNumberText(static_cast<double>(whole) + thirds / 10.0);
  if (thirds == 0) text += ".0";
  // Replaces the text built above, whatever outs holds.
  if (shownOuts >= 0 && shownOuts <= 2) text = " 0." + std::to_string(shownOuts);
  if (text.size() < 4) text += " ";
  return text;
}

}  // namespace zephra::store
