#pragma once

namespace zephra::engine {

// The colour lines a base hit earns the batter once it is credited: a
// hitting streak kept alive, a big day, a season milestone hit, a high
// average and hot hitting against this opponent. Nothing in playoff games,
// at the third out, or late in a game the visitors trail.
void DescribeHittingStreak();

}  // namespace zephra::engine
