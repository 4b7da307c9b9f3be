#pragma once

#include <string>

namespace zephra::teams {

// A whole number with a blank where a minus would stand (" 25", "-3").
inline std::string SignedNumberText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace zephra::teams
