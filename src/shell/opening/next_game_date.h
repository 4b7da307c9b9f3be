#pragma once

#include <string>

// The date the opening screen's captions name: the earliest unplayed game
// of the schedule, or "Final" once none is left.
namespace zephra::shell {

struct NextGameDate {
  std::string Short;  // "Apr 5"
  std::string Long;   // "April 5"
};

// The earliest game with status "U" or "N" by month and day, the first in
// schedule order on a tie; "Final" in both forms without one.
NextGameDate FindNextGameDate();

}  // namespace zephra::shell
