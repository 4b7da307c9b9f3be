#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The arithmetic rules every computed value follows.
namespace zephra::store {

// A fraction stored into a whole-number field: nearest whole number, a half
// to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t RoundHalfEven(double value);

// Int(x): the largest whole number not above x.
std::int64_t Int(double value);

// A value written through a pattern such as "#.000", "0.00", "#0.0" or
// "#,##0": digits after the point as the pattern has, a half rounded away
// from zero, a leading zero only where the pattern has "0" before the point.
std::string FormatNumber(double value, std::string_view pattern);

// A magnitude (0 or more) rounded as FormatNumber rounds it, in units of its
// `decimals`-th place (0..6), when one multiplication can tell: below 1e9
// and clear of a rounding tie. False when only the exact conversion can say.
bool RoundedUnits(double magnitude, int decimals, std::uint64_t& units);

// The leading numeric part of a text ("12abc" gives 12, "  3.5" gives 3.5,
// "abc" gives 0).
double Val(std::string_view text);

// A whole number as text the way numbers are written into messages, keys
// and file names: one leading blank when it is not negative (" 5", "-5").
std::string Str(std::int64_t value);

// The number FormatNumber shows with `decimals` places after the point, as
// Val reads it back: Val(FormatNumber(value, "#.000")) for 3, without the text.
double ShownValue(double value, int decimals);

// A whole number clamped to the range of a 16-bit or an 8-bit record field.
std::int16_t ClampToInt16(std::int64_t value);
std::uint8_t ClampToByte(std::int64_t value);

}  // namespace zephra::store
