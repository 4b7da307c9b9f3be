#pragma once

#include <string_view>

// The location texts of a ball: each returns the text the pitch is told
// with. `DescribeBallLowInside` has no default of its own and keeps `current`.
namespace zephra::engine {

std::string_view DescribeBallInside();
std::string_view DescribeBallOutside();
std::string_view DescribeBallHigh();
std::string_view DescribeBallLow();
std::string_view DescribeBallHighInside();
std::string_view DescribeBallLowInside(std::string_view current);
std::string_view DescribeBallHighAway();
std::string_view DescribeBallLowAway();
std::string_view DescribeBallWayInside();
std::string_view DescribeBallWayOutside();
// Also notes that the catcher had to reach for it.
std::string_view DescribeBallVeryHigh();
std::string_view DescribeBallInDirt();

}  // namespace zephra::engine
