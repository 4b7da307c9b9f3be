/*
 * Checks the number helpers: rounding for storage, rounding for display, reading numbers from
 * text, and clamping to field ranges. Small tables pin ties, signs and extremes. Wide sweeps then
 * compare each helper with a second way to the same answer: integer arithmetic for FormatNumber,
 * formatting and reading back for ShownValue, and strtod for Val. A sweep returns at its first
 * mismatch, so a failure prints one case instead of thousands.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "store/basics/numbers.h"

namespace zephra::store {
namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. This differs from
// FormatNumber, which turns 2.5 into "3"; the two must not be swapped.
TEST(NumbersTest, StoringRoundsHalfToEven) {
  struct Case {
    double in;
    std::int64_t out;
  };
  for (const Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{2.4999, 2}, Case{2.51, 3},
                       Case{0.5, 0}, Case{1.5, 2}, Case{-0.6, -1}}) {
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  }
}

// Rounds toward minus infinity, where a cast to an integer would turn -0.5 into 0.
TEST(NumbersTest, IntRoundsDown) {
  EXPECT_EQ(Int(2.99), 2);
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(7.0), 7);
}

// Ties are judged by the decimal value, not the binary one: the double nearest 2.675 lies slightly
// below it and must still give "2.68".
TEST(NumbersTest, FormattedTextRoundsHalfAwayFromZero) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // A "#" before the point drops a zero whole part, so 0.3 gives ".300", while "0" keeps it. A
  // negative value whose digits all round to zero loses its sign: -0.0001 gives "0.00".
  const Case cases[] = {
      {0.3, "#.000", ".300"},        {1.0 / 150.0, "#.000", ".007"}, {0.0005, "#.000", ".001"},
      {1.0, "#.000", "1.000"},       {0.0, "#.000", ".000"},         {0.0, "0.000", "0.000"},
      {3.145, "0.00", "3.15"},       {-3.145, "0.00", "-3.15"},      {2.5, "0", "3"},
      {1234567.0, "#,##0", "1,234,567"}, {0.45, "#0.0", "0.5"},      {12.0, "#", "12"},
      {-0.0001, "0.00", "0.00"},     {9.9996, "0.000", "10.000"},   {0.0995, "#.000", ".100"},
      {1e-9, "0.00", "0.00"},        {0.1235, "#.000", ".124"},     {2.675, "0.00", "2.68"},
      {1.0005, "0.000", "1.001"},    {0.49999, "0", "0"},           {999999.5, "0", "1000000"},
      {1e12 + 0.5, "0", "1000000000001"}, {0.125, "#.00", ".13"},   {-0.0625, "#.000", "-.063"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// Every ratio of counts a player line can show, rounded as its exact
// fraction would be: the digits of a rate never depend on the path that
// made them.
TEST(NumbersTest, RatesOfCountsRoundAsTheirExactFractions) {
  struct Pattern {
    const char* text;
    std::int64_t scale;
  };
  for (const Pattern pattern : {Pattern{"#.000", 1000}, Pattern{"0.00", 100}}) {
    for (std::int64_t b = 1; b <= 700; ++b) {
      for (std::int64_t a = 0; a <= 4 * b; ++a) {
        // Rounds scale * a / b half up in whole numbers, with no floating point involved. For 1/16
        // at scale 1000 this is (2000 + 16) / 32 = 63, so the tie at 62.5 goes up. Nothing here is
        // negative, so the division rounds down as the formula needs.
        const std::int64_t units = (2 * pattern.scale * a + b) / (2 * b);
        const std::int64_t whole = units / pattern.scale;
        std::string fraction = std::to_string(units % pattern.scale);
        // Restores the leading zeros that to_string drops: 1/150 gives 7 units, which must read
        // "007". The remainder is below the scale, so the text is never longer than the width and
        // the subtraction cannot wrap.
        fraction.insert(0, (pattern.scale == 1000 ? 3 : 2) - fraction.size(), '0');
        // The scale stands in for the pattern: the one with 1000 hides a zero whole part, the
        // other shows it.
        const std::string expected =
            (whole == 0 && pattern.scale == 1000 ? "" : std::to_string(whole)) + "." + fraction;
        const std::string text = FormatNumber(static_cast<double>(a) / static_cast<double>(b), pattern.text);
        if (text != expected) {
          ADD_FAILURE() << a << "/" << b << " " << pattern.text << ": " << text << " instead of " << expected;
          return;
        }
      }
    }
  }
}

// The shown value is bit for bit what reading back the shown text gives,
// ties, signs, zeros, huge and non-finite numbers included.
TEST(NumbersTest, ShownValueIsTheFormattedTextReadBack) {
  const auto same = [](double value, int decimals) {
    const double viaText = Val(FormatNumber(value, "#." + std::string(static_cast<std::size_t>(decimals), '0')));
    const double shown = ShownValue(value, decimals);
    // Comparing bytes tells -0.0 from 0.0 and lets a NaN equal itself; == would do neither.
    return std::memcmp(&viaText, &shown, sizeof shown) == 0;
  };
  const double special[] = {0.0,     -0.0,   0.0005, -0.0005, 0.0004999, 0.1235,  -0.1235,  2.675,
                            1e-300,  -1e-9,  999999.9995, 1e6 - 0.0004, 1e12 + 0.5, -1e300, 1e308,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), 253.4995, 0.2535};
  for (int decimals : {0, 1, 3, 6, 7}) {
    for (double value : special) EXPECT_TRUE(same(value, decimals)) << value << " at " << decimals;
  }
  for (std::int64_t b = 1; b <= 400; ++b) {
    for (std::int64_t a = -2 * b; a <= 3 * b; ++a) {
      const double value = static_cast<double>(a) / static_cast<double>(b);
      // The same ratio is tried at three sizes: divided by 1000 it falls between -0.002 and 0.003,
      // where few steps of the third decimal remain, and multiplied it has a long whole part.
      if (!same(value, 3) || !same(value / 1000, 3) || !same(value * 1000, 3)) {
        ADD_FAILURE() << a << "/" << b;
        return;
      }
    }
  }
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number. Text without a number gives 0, and an "e" without digits after it is left out, so "2e"
// is 2.
TEST(NumbersTest, ValTakesTheLeadingNumber) {
  EXPECT_EQ(Val("12abc"), 12.0);
  EXPECT_EQ(Val("  3.5 runs"), 3.5);
  EXPECT_EQ(Val("-7"), -7.0);
  EXPECT_EQ(Val("abc"), 0.0);
  EXPECT_EQ(Val(""), 0.0);
  EXPECT_EQ(Val(".25"), 0.25);
  EXPECT_EQ(Val("1e3x"), 1000.0);
  EXPECT_EQ(Val("2e"), 2.0);
}

// The leading number read the long way: its text cut out and handed to strtod.
double ValByStrtod(std::string_view text) {
  // The text is cut by hand because strtod by itself accepts more, such as hexadecimal, "inf",
  // "nan" and leading line breaks.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) digits = true;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) digits = true;
  }
  // A sign or point without digits gives a positive zero, while "-0" goes on to strtod and gives a
  // negative one. The bitwise comparison sees the difference.
  if (!digits) return 0.0;
  std::size_t end = i;
  // Requiring a character after the "e" keeps text[j] inside the text.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (text[j] == '-' || text[j] == '+') ++j;
    const std::size_t exponentDigits = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    // The exponent belongs to the number only if it has digits: in "5e+" the end stays before the
    // "e" and the result is 5.
    if (j > exponentDigits) end = j;
  }
  return std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
}

// Bit for bit what strtod reads: the texts numbers are written as, long
// digit runs past 2^53 and 10^22, signs, blanks, exponents and junk.
TEST(NumbersTest, ValReadsAsStrtodDoes) {
  // 9007199254740993 is 2^53 + 1, which no double can hold, so reading it must round. "-1e400" is
  // beyond the range of a double and gives minus infinity.
  std::vector<std::string> texts = {"",      ".",      "-.",    "+",     "-0",     "-0.000", "+5",  " \t.25x",
                                    "1.2.3", "5e",     "5e+",   "1e3x",  "2E-2",   ".e5",    "-1e400",
                                    "9007199254740991", "9007199254740992", "9007199254740993", "18446744073709551617",
                                    "0.0000000000000000000001", "0.00000000000000000000001", "123456789.0123456789",
                                    "00000000000000000000000012.5", "3.14159265358979323846", " 0.1 ", "abc"};
  for (int d = 1; d <= 200; ++d) {
    for (int n = -d; n <= 3 * d; ++n) {
      const double value = static_cast<double>(n) / d;
      for (const char* pattern : {"#.000", "0.0", "#.0000000000", "#,##0.00", "0"}) texts.push_back(FormatNumber(value, pattern));
      // Adds a blank in front and letters behind, so the number has to be found inside other text.
      texts.push_back(" " + std::to_string(value) + "abc");
    }
  }
  for (const std::string& text : texts) {
    const double expected = ValByStrtod(text);
    const double value = Val(text);
    if (std::memcmp(&expected, &value, sizeof value) != 0) {
      ADD_FAILURE() << "\"" << text << "\": " << value << " instead of " << expected;
      return;
    }
  }
}

// Values out of range stop at the nearest limit. A plain conversion would wrap: 300 would become
// 44 in a byte, and 40000 would become -25536 in 16 bits.
TEST(NumbersTest, ClampsKeepFieldRanges) {
  EXPECT_EQ(ClampToByte(300), 255);
  EXPECT_EQ(ClampToByte(-1), 0);
  EXPECT_EQ(ClampToInt16(40000), 32767);
  EXPECT_EQ(ClampToInt16(-40000), -32768);
}

}  // namespace
}  // namespace zephra::store
