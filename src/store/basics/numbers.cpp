#include "store/basics/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace zephra::store {

std::int64_t RoundHalfEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

std::int64_t Int(double value) { return static_cast<std::int64_t>(std::floor(value)); }

namespace {

// Digits of |value| rounded half away from zero at `decimals` places, taken
// from its 15 significant decimal digits so that 0.0005 is a true half:
// `integerDigits` whole digits, then `decimals` digits after the point.
// Rates are formatted for every player at every team load, so the digits
// come from the shortest exact conversion rather than printf.
// The digits as RoundedDigits gives them, from one multiplication, for a
// number far enough from a rounding tie that its 15 significant digits
// cannot move it across one (shown rates nearly always are); false when
// the exact conversion must decide.
constexpr double kScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

}  // namespace

bool RoundedUnits(double magnitude, int decimals, std::uint64_t& units) {
  constexpr double kLargest = 1e9;
  // The 15 digits differ from the double by at most 5e-15 of it: 5e-6
  // below kLargest, well inside the margin.
  constexpr double kTieMargin = 1e-4;
  if (decimals < 0 || decimals >= static_cast<int>(std::size(kScales))) return false;
  const double scaled = magnitude * kScales[decimals];
  if (!(scaled < kLargest)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < kTieMargin) return false;
  units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

namespace {

bool DigitsAwayFromTie(double magnitude, int decimals, std::string& digits, int& integerDigits) {
  std::uint64_t units = 0;
  if (!RoundedUnits(magnitude, decimals, units)) return false;
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* first = end;
  for (int i = 0; i < decimals || units > 0; ++i) {
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  digits.assign(first, end);
  integerDigits = static_cast<int>(digits.size()) - decimals;
  return true;
}

std::string RoundedDigits(double magnitude, int decimals, int& integerDigits) {
  if (std::string fast; DigitsAwayFromTie(magnitude, decimals, fast, integerDigits)) return fast;
  char buffer[32] = {};
  std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
  // buffer: d.dddddddddddddde[+-]xx
  const int exponent = std::atoi(buffer + 17);
  // Place the point: the first significant digit is at 10^exponent; the
  // number has exponent+1 integer digits, or leading zeros after the point.
  integerDigits = exponent + 1;
  int leadingZeros = 0;
  if (integerDigits < 0) {
    leadingZeros = -integerDigits;
    integerDigits = 0;
  }
  const auto digitAt = [&](int i) {
    const int significant = i - leadingZeros;
    if (significant < 0 || significant > 14) return '0';
    return significant == 0 ? buffer[0] : buffer[1 + significant];
  };
  const int keep = integerDigits + decimals;
  std::string digits(static_cast<std::size_t>(keep), '0');
  for (int i = 0; i < keep; ++i) digits[static_cast<std::size_t>(i)] = digitAt(i);
  if (digitAt(keep) >= '5') {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++integerDigits;
    }
  }
  return digits;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view integerPattern = pattern.substr(0, point);
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (char c : pattern.substr(point + 1)) {
      if (c == '0' || c == '#') ++decimals;
    }
  }
  const bool grouping = integerPattern.find(',') != std::string_view::npos;
  std::size_t minimumIntegerDigits = 0;
  for (char c : integerPattern) {
    if (c == '0') ++minimumIntegerDigits;
  }

  int integerDigits = 0;
  const std::string digits = RoundedDigits(std::fabs(value), decimals, integerDigits);
  const std::size_t whole = static_cast<std::size_t>(integerDigits);
  std::size_t first = 0;
  while (first < whole && digits[first] == '0') ++first;
  const std::size_t significant = whole - first;
  const std::size_t shown = std::max(significant, minimumIntegerDigits);
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  const bool showFraction = point != std::string_view::npos && decimals > 0;

  // One string, sized once: sign, whole digits with their commas, fraction.
  std::string text;
  text.reserve(1 + shown + shown / 3 + 1 + static_cast<std::size_t>(decimals));
  if (value < 0 && !isZero) text.push_back('-');
  for (std::size_t i = 0; i < shown; ++i) {
    if (grouping && i > 0 && (shown - i) % 3 == 0) text.push_back(',');
    text.push_back(i < shown - significant ? '0' : digits[first + i - (shown - significant)]);
  }
  if (showFraction) {
    text.push_back('.');
    text.append(digits, whole, std::string::npos);
  }
  if (text.empty() || text == "-") text.push_back('0');
  return text;
}

double ShownValue(double value, int decimals) {
  // The shown text has at most 9 digits here: it reads back as their
  // quotient, which both the division and the reading round correctly.
  if (std::uint64_t units = 0; RoundedUnits(std::fabs(value), decimals, units)) {
    if (units == 0) return 0.0;
    const double shown = static_cast<double>(units) / kScales[decimals];
    return value < 0 ? -shown : shown;
  }
  std::string pattern = "#.";
  pattern.append(static_cast<std::size_t>(std::max(decimals, 0)), '0');
  return Val(FormatNumber(value, pattern));
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of text from `i` on, when it has no exponent and its
// digits make a whole number below 2^53 over a power of ten up to 10^22:
// both are exact doubles, so their quotient is the correctly rounded value
// strtod gives. Texts of rates and averages are read back by the thousand.
bool ExactQuotient(std::string_view text, std::size_t i, double& value) {
  constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint64_t whole = 0;
  std::size_t fractionDigits = 0;
  bool digits = false;
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    if (!IsDigit(c)) break;
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    digits = true;
    if (inFraction) ++fractionDigits;
    if (whole >= kExactLimit || fractionDigits >= std::size(kPowers)) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return false;
  if (!digits) {
    value = 0.0;
    return true;
  }
  value = static_cast<double>(whole) / kPowers[fractionDigits];
  if (negative) value = -value;
  return true;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (double value = 0; ExactQuotient(text, i, value)) return value;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.push_back(text[i++]);
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    number.push_back(text[i++]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      number.push_back(text[i++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '-' || text[j] == '+') exponent.push_back(text[j++]);
    bool exponentDigits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      exponent.push_back(text[j++]);
      exponentDigits = true;
    }
    if (exponentDigits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

std::int16_t ClampToInt16(std::int64_t value) {
  if (value < -32768) return -32768;
  if (value > 32767) return 32767;
  return static_cast<std::int16_t>(value);
}

std::uint8_t ClampToByte(std::int64_t value) {
  if (value < 0) return 0;
  if (value > 255) return 255;
  return static_cast<std::uint8_t>(value);
}

std::string Str(std::int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace zephra::store
