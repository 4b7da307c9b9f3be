#pragma once

#include <string>

namespace zephra::postgame {

// The computer's date as box scores keep it: "MM/DD/YYYY".
std::string TodayDateText();

}  // namespace zephra::postgame
