#pragma once

// A batter's real-season (stat set 1) rates as the numbers his batting
// line's texts read back as, worked out without writing the texts: the
// intentional-walk decision weighs two batters before nearly every pitch and
// the lineup completion every starter before every game.
namespace zephra::manager {

struct ShownRealRates {
  double average = 0;  // three decimals
  double averageVsHand = 0;
  double onBase = 0;
  double onBaseVsHand = 0;
  double runRate = 0;  // runs created per 27 outs, one decimal
  double runRateVsHand = 0;
};

// The batter in `slot` of `side`, overall and against pitchers of `hand` (1
// left, 2 right). A slot outside the roster, a line the full batting line
// would repair first (day or night at-bats past 1000) and a playoff line
// mode go through the full batting line, repairs and all. Either way the
// cursor's hand index is left at 3, as the full line leaves it.
ShownRealRates RealRatesShown(int side, int slot, int hand);

// The number the run-rate text of `rate` reads back as.
double ShownRunRate(double rate);

}  // namespace zephra::manager
