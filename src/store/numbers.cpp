/*
 * Rounds, formats, parses and narrows numbers. FormatNumber takes digit counts from the pattern
 * and the rounded digits with the point's place from RoundedDigits, then trims, pads and groups
 * the integer part as text. Val goes the other way and turns the number at the start of a text
 * into a double.
 */
#include "store/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zephra::store {

// Relies on the default rounding mode, to nearest with ties to even: 2.5 gives 2 and 3.5 gives 4.
std::int64_t RoundHalfEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// Rounds down, where a plain cast would cut toward zero: -2.5 gives -3.
std::int64_t Int(double value) { return static_cast<std::int64_t>(std::floor(value)); }

namespace {

// Digits of |value| rounded half away from zero at `decimals` places, taken
// from its 15 significant decimal digits so that 0.0005 is a true half. The
// digits are read in place, so a short result is built without allocating.
std::string RoundedDigits(double magnitude, int decimals, int& pointPosition) {
  char buffer[64];
  // One digit, the point and 14 more digits fill indexes 0 to 15, so e stands at 16 and the
  // exponent's sign at 17.
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
  // buffer: d.dddddddddddddde[+-]xx
  const int exponent = std::atoi(buffer + 17);
  // Place the point: the first significant digit is at 10^exponent; the
  // number has exponent+1 integer digits, or leading zeros after the point.
  int integerDigits = exponent + 1;
  int leadingZeros = 0;
  // 0.0005 has exponent -4, so integerDigits comes to -3 and turns into three zeros after the
  // point.
  if (integerDigits < 0) {
    leadingZeros = -integerDigits;
    integerDigits = 0;
  }
  const auto digitAt = [&](int i) {
    const int significant = i - leadingZeros;
    // Places before the first significant digit or after the fifteenth read as 0.
    if (significant < 0 || significant > 14) return '0';
    return significant == 0 ? buffer[0] : buffer[1 + significant];
  };
  const int keep = integerDigits + decimals;
  if (keep < 0) {
    pointPosition = 0;
    return std::string();
  }
  std::string digits(static_cast<std::size_t>(keep), '0');
  for (int i = 0; i < keep; ++i) digits[static_cast<std::size_t>(i)] = digitAt(i);
  // The first dropped digit alone decides, and a carry runs left through any nines.
  if (digitAt(keep) >= '5') {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran off the front: 9.96 at one decimal goes from 99 to 00 to 100, and the point
      // moves to give 10.0.
      digits.insert(0, "1");
      ++integerDigits;
    }
  }
  pointPosition = integerDigits;
  return digits;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view integerPattern = pattern.substr(0, point);
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (char c : pattern.substr(point + 1)) {
      // Both signs count as a fixed place, so 1.5 under #.## gives 1.50.
      if (c == '0' || c == '#') ++decimals;
    }
  }
  const bool grouping = integerPattern.find(',') != std::string_view::npos;
  int minimumIntegerDigits = 0;
  for (char c : integerPattern) {
    if (c == '0') ++minimumIntegerDigits;
  }

  int pointPosition = 0;
  std::string digits = RoundedDigits(std::fabs(value), decimals, pointPosition);
  std::string integerPart = digits.substr(0, static_cast<std::size_t>(pointPosition));
  std::string fraction = digits.substr(static_cast<std::size_t>(pointPosition));
  while (integerPart.size() > 1 && integerPart[0] == '0') integerPart.erase(0, 1);
  // A lone zero stays only if the pattern asks for it: 0 gives .000 under .000 and 0.000 under
  // 0.000.
  if (integerPart == "0") integerPart.clear();
  while (static_cast<int>(integerPart.size()) < minimumIntegerDigits) integerPart.insert(0, "0");
  if (grouping) {
    // Working from the right keeps the positions still to come valid: 1234567 gets commas at 4 and
    // then 1.
    for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3) integerPart.insert(static_cast<std::size_t>(i), ",");
  }

  // The sign follows the rounded digits, so -0.001 at two decimals shows no minus.
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !isZero) ? "-" : "";
  text += integerPart;
  if (point != std::string_view::npos && decimals > 0) text += "." + fraction;
  // Reached for 0 under #, which would otherwise give an empty text.
  if (text.empty() || text == "-") text += "0";
  return text;
}

// Skips leading blanks and tabs and ignores what follows the number: 12abc gives 12, and a text
// without digits gives 0.
double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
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
  // The exponent is gathered apart and joined only once it has a digit, so 3e2 gives 300 and 3e+
  // gives 3.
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

// Sticks to the nearest limit where a plain cast would wrap: 40000 gives 32767, not -25536.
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

}  // namespace zephra::store
