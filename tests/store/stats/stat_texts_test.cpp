/*
 * Pins down the exact text of rates, earned run averages, innings and plain numbers, including
 * leading blanks and dropped zeros. Rates are checked in three ways: against a hand-written table,
 * by reading the text back as a number, and against a slower formatter built here from number
 * patterns. The sweeps over count ratios and rounding halves matter most when the formatting is
 * changed, because a difference in one last digit fails them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "store/basics/numbers.h"
#include "store/stats/stat_texts.h"

namespace zephra::store {
namespace {

TEST(StatTextsTest, RateTextsAreFiveWideAndReadBack) {
  struct Case {
    double rate;
    RateStyle style;
    const char* text;
  };
  // A rate below 1 shows a blank where the whole digit would be, and a negative one shows its sign
  // there. Halves round away from zero: 0.0005 gives " .001" and 0.4625 gives " .463". Above 1 the
  // styles part: an average of 4.0 is capped at "1.000", while slugging keeps its whole digits.
  const Case cases[] = {
      {3.0 / 10, RateStyle::Average, " .300"},   {1.0 / 150, RateStyle::Average, " .007"},
      {1.0 / 3, RateStyle::Average, " .333"},    {0.045, RateStyle::Average, " .045"},
      {0.0, RateStyle::Average, " .000"},        {0.0004, RateStyle::Average, " .000"},
      {0.0005, RateStyle::Average, " .001"},     {0.9996, RateStyle::Average, "1.000"},
      {1.0, RateStyle::Average, "1.000"},        {4.0, RateStyle::Average, "1.000"},
      {1.0, RateStyle::Slugging, "1.000"},       {1.5, RateStyle::Slugging, "1.500"},
      {2.0, RateStyle::Slugging, "2.000"},       {12.25, RateStyle::Slugging, "12.250"},
      {0.4625, RateStyle::Slugging, " .463"},    {-0.05, RateStyle::Average, "-.050"},
  };
  for (const Case& c : cases) {
    const std::string text = FormatRateText(c.rate, c.style);
    EXPECT_EQ(text, c.text) << c.rate;
    // An average cannot exceed 1 except on corrupt lines, which show the cap.
    if (c.style == RateStyle::Slugging || c.rate <= 1) {
      // Three decimals can be off by half a thousandth at most; the tiny extra allowance covers
      // binary rounding at exact halves such as 0.4625.
      EXPECT_NEAR(Val(text), c.rate, 0.0005 + 1e-12) << c.rate;
    }
  }
}

// The numeric rate is the number its text reads back as, for every line
// of small counts (halves included: 1/8, 3/16, 1/2000).
TEST(StatTextsTest, ShownRatesAreTheNumbersTheirTextsReadBackAs) {
  for (RateStyle style : {RateStyle::Average, RateStyle::Slugging}) {
    for (int denominator = 0; denominator <= 160; ++denominator) {
      // The numerators run past four per unit, so capped averages are compared too. Denominator 0
      // still gets numerators 0 to 3, and each must show as the rate 0.0 instead of dividing by
      // zero.
      for (int numerator = 0; numerator <= 4 * denominator + 3; ++numerator) {
        const double rate = denominator > 0 ? static_cast<double>(numerator) / denominator : 0.0;
        ASSERT_EQ(ShownRate(numerator, denominator, style), Val(FormatRateText(rate, style)))
            << numerator << "/" << denominator;
      }
    }
    EXPECT_EQ(ShownRate(1, 2000, style), Val(FormatRateText(1.0 / 2000, style)));
    // A negative count keeps its sign: -1/20 is -0.05.
    EXPECT_EQ(ShownRate(-1, 20, style), -0.05);
  }
}

// The rate texts as the number patterns write them, built the long way.
std::string RateTextByPatterns(double rate, RateStyle style) {
  const std::string text = FormatNumber(rate, "#.000");
  // Negative rates leave before the padding and the cap, so they get no leading blank in either
  // style. Negative zero does not count as below zero and goes on to the " .000" case.
  if (rate < 0) return text;
  if (text == ".000") return " .000";
  if (text[0] == '.') return " " + text;
  if (style == RateStyle::Average) return "1.000";
  return FormatNumber(rate, "0.000");
}

// Byte for byte the patterns' texts: every ratio of counts, the values
// around each rounding half, huge, tiny, negative and non-finite rates.
TEST(StatTextsTest, RateTextsAreThePatternTexts) {
  std::vector<double> rates = {0.0, -0.0, 1e-300, 0.0005, 0.0004999999, 0.9995, 0.99949999, 999999.9995,
                               1e9 / 1000, 1e9 / 1000 + 0.5, 1e12, 1e300, -1e300, -0.0004, -0.0005, -2.5,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
  for (int denominator = 1; denominator <= 300; ++denominator) {
    for (int numerator = -denominator; numerator <= 5 * denominator; ++numerator) {
      rates.push_back(static_cast<double>(numerator) / denominator);
    }
  }
  for (int thousandths = 0; thousandths <= 20000; ++thousandths) {
    const double half = (thousandths + 0.5) / 1000;
    // For each half, such as 0.0005 or 0.0015, the nearest doubles on both sides are tried as
    // well, because a shortcut that scales and rounds tends to go wrong exactly there.
    for (double rate : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9), half + 1e-7, half - 1e-7}) {
      rates.push_back(rate);
    }
  }
  for (double rate : rates) {
    for (RateStyle style : {RateStyle::Average, RateStyle::Slugging}) {
      const std::string expected = RateTextByPatterns(rate, style);
      const std::string text = FormatRateText(rate, style);
      if (text != expected) {
        // Seventeen digits identify a double exactly, so the failing rate can be reproduced. The
        // test stops at the first difference to avoid thousands of messages.
        ADD_FAILURE() << std::setprecision(17) << rate << ": " << text << " instead of " << expected;
        return;
      }
    }
  }
}

TEST(StatTextsTest, EarnedRunAverageIsWrittenPlainly) {
  struct Case {
    int earnedRuns;
    int outs;
    const char* text;
  };
  // The average is earned runs times 27 divided by outs: 7 * 27 / 60 = 3.15. Trailing zeros and a
  // leading zero are dropped, as in "2.5" and ".75", and zero or negative outs give "0".
  const Case cases[] = {
      {10, 90, "3"}, {7, 60, "3.15"}, {5, 0, "0"}, {0, 27, "0"}, {5, 54, "2.5"}, {1, 36, ".75"}, {3, -3, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(EarnedRunAverageText(c.earnedRuns, c.outs), c.text) << c.earnedRuns;
}

TEST(StatTextsTest, InningsPitchedFromOuts) {
  struct Case {
    int outs;
    const char* text;
  };
  // The digit after the point counts left-over outs, not tenths: 47 outs are 15 full innings and 2
  // outs, hence " 15.2".
  const Case cases[] = {
      {0, " 0.0"}, {1, " 0.1"}, {2, " 0.2"}, {3, " 1.0"}, {45, " 15.0"}, {47, " 15.2"}, {301, " 100.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(InningsPitchedText(c.outs), c.text) << c.outs;
}

TEST(StatTextsTest, InningsShortFormFollowsTheShownLine) {
  // The second argument changes the text: 47 outs alone read " 15.2", but with 2 beside them "
  // 0.2". The final out digit still agrees with the first argument, 47 % 3 = 2.
  EXPECT_EQ(InningsPitchedText(47, 2), " 0.2");
  EXPECT_EQ(InningsPitchedText(1, 5), " .1 ");
  EXPECT_EQ(InningsPitchedText(4, 9), " 1.1");
}

TEST(StatTextsTest, PlainNumbers) {
  EXPECT_EQ(PlainNumberText(3.0), "3");
  EXPECT_EQ(PlainNumberText(0.75), ".75");
  EXPECT_EQ(PlainNumberText(0.0), "0");
  EXPECT_EQ(PlainNumberText(123.45), "123.45");
}

}  // namespace
}  // namespace zephra::store
