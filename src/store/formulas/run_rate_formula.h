#pragma once

#include <string>

namespace zephra::store {

// The rate as the leader boards show it: one decimal, four characters, no
// zero before the point (" 0.0" for none, empty for a negative rate).
std::string RunRateText(double rate);

}  // namespace zephra::store
