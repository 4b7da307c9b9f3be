/*
 * Rolls one pitcher's form for the day and works a pitch limit out of his estimated count. The
 * stuff is drawn first because both leans depend on it; small noise follows, the leans apply only
 * on some days, and the bounds come last. The branches taken decide how many random numbers are
 * used.
 */
#include "store/formulas/fatigue/daily_stuff_formula.h"

#include <algorithm>

#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::store {

namespace {

// RandomInt(a) - RandomInt(b), drawn in that order.
int DrawDifference(int a, int b) {
  const int first = RandomInt(a);
  return first - RandomInt(b);
}

int StuffDraw() {
  const int r = RandomInt(100);
  if (r <= 8) return RandomInt(5) == 1 ? -2 : -1;
  if (r <= 24) return RandomInt(5) == 1 ? 2 : 1;
  return 0;
}

// Replay usage per start against the real season's leans the limit.
double LeanByReplayStarts(const DailyStuffInputs& in, int stuff) {
  // Drawn before the test, so it is used up even when nothing leans. The tests on GS and GS2 also
  // keep the ratio below from dividing by 0.
  const int c = RandomInt(3);
  if (!(c == 1 && stuff >= -1 && in.GS2 > 0 && in.CG > 0 && in.GS > 0 &&
        in.G2 > 0.1 * in.G / (in.GS + 1.0))) {
    return 0;
  }
  // 20 replay games with 10 starts against 30 real games with 30 starts give 2 / 1 = 2, which
  // lowers the limit.
  const double ratio = (static_cast<double>(in.G2) / in.GS2) / (static_cast<double>(in.G) / in.GS);
  if (ratio < 1.0 - 0.2 * NextRandom()) return RandomInt(7);
  if (ratio > 1.0 + 0.2 * NextRandom()) return -RandomInt(7);
  return 0;
}

double LeanByStuff(int stuff) {
  double change = 0;
  switch (stuff) {
    case -2:
      change -= RandomInt(20);
      for (int odds : {3, 4, 5}) {
        if (RandomInt(odds) == 1) change -= RandomInt(7);
      }
      if (RandomInt(50) == 1) change -= RandomInt(20);
      break;
    case -1:
      change -= RandomInt(10);
      for (int odds : {3, 4}) {
        if (RandomInt(odds) == 1) change -= RandomInt(10);
      }
      if (RandomInt(50) == 1) change -= RandomInt(10);
      break;
    case 1:
    case 2:
      change += RandomInt(stuff == 2 ? 20 : 10);
      for (int odds : {3, 4}) {
        if (RandomInt(odds) == 1) change += RandomInt(7);
      }
      if (RandomInt(stuff == 2 ? 10 : 20) == 1) change += RandomInt(7);
      break;
    default:
      break;
  }
  return change;
}

}  // namespace

DailyStuff RollDailyStuff(const DailyStuffInputs& in) {
  const int epc = in.EstimatedPitchCount;
  DailyStuff out{0, epc, epc};
  const int stuff = StuffDraw();
  double limit = epc;
  limit += DrawDifference(8, 8);
  if (epc > 14) limit += DrawDifference(10, 5);
  const int a = RandomInt(20);
  const int b = RandomInt(3);
  // A count of 40 gets the leans only when a is 5 or less and b is 1.
  if (epc >= a + 35 && b == 1) {
    if (RandomInt(3) == 1) limit += DrawDifference(10, 10);
    limit += LeanByReplayStarts(in, stuff);
    limit += LeanByStuff(stuff);
  }
  // The tighter bound wins. For a count of 40 the first pair allows 15 to 65; the second then
  // raises anything below 26.4 to 26 and brings anything above 54 down to 54.
  limit = std::min<double>(limit, epc + 25);
  limit = std::max<double>(limit, epc - 25);
  if (limit < 0.66 * epc) limit = static_cast<double>(RoundHalfEven(0.65 * epc));
  if (limit > 1.35 * epc) limit = static_cast<double>(RoundHalfEven(1.35 * epc));
  // Changes the estimate only; today's limit was already worked out from the lower count.
  if (in.Sv > 9 && epc < 25) out.EstimatedPitchCount = 25;
  out.Stuff = stuff;
  out.PitchLimitToday = static_cast<int>(limit);
  if (in.PermanentEPC > 0) {
    out.PitchLimitToday = in.PermanentEPC;
    out.EstimatedPitchCount = in.PermanentEPC;
  }
  return out;
}

}  // namespace zephra::store
