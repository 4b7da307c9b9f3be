#pragma once

#include <string>
#include <string_view>

#include "platform/text_helpers.h"

// The number texts the box score's columns are made of.
namespace zephra::postgame::text_box {

// The number as text: a leading blank when it is not negative (" 7", "-2").
std::string Untrimmed(long long n);
// The number as text, no blank ("7").
std::string Trimmed(long long n);
// " 7" for 0..9, the trimmed number otherwise.
std::string TwoWide(long long n);
// "  7" for 0..9, " 12" from 10 on, nothing for a negative count.
std::string ThreeWide(long long n);
using platform::RightTrimmedText;

}  // namespace zephra::postgame::text_box
