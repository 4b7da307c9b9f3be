#pragma once

// A batter's run rate and average against one hand in the real season (stat
// set 1), as the numbers his batting line's texts read back as, worked out
// without writing the texts: the intentional-walk decision weighs two
// batters before nearly every pitch.
namespace zephra::manager {

struct WalkRates {
  double runRate = 0;  // runs created per 27 outs, one decimal
  double average = 0;  // three decimals
};

// The batter in `slot` of `side` against pitchers of `hand` (1 left, 2
// right); zeros for a slot outside the roster. A line the full batting line
// would repair first (day or night at-bats past 1000, the playoff line mode
// on) goes through the full line, repairs and all.
WalkRates RatesAgainst(int side, int slot, int hand);

// The number the run-rate text of `rate` reads back as.
double ShownRunRate(double rate);

}  // namespace zephra::manager
