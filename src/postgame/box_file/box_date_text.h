#pragma once

#include <string>

namespace zephra::postgame {

// The computer's date as box scores keep it: "MM/DD/YYYY"; the played
// games separate the parts with "-".
std::string TodayDateText(char separator = '/');

}  // namespace zephra::postgame
