/*
 * Turns a player's real counts into randomised percentages of his era's rates: batting first, then
 * pitching, then durability. Raw gives the plain percentage, Chain and Compress temper it by
 * sample and size, Jitter and the Spread functions add noise, and Store makes the 16-bit result.
 * The random draws come from one stream outside this code, so adding, dropping or moving a draw
 * changes what the later steps receive.
 */
#include "store/formulas/alternate_reality_formula.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::store {

namespace {

struct ChainTest {
  int n;
  int b;
  double value;
};

// A sample chain: the first test whose draw the sample falls short of gives
// its value; none holding gives the last value (if any). `extraDraw` takes
// one more draw of 100 when no test holds.
std::optional<double> Chain(double sample, std::initializer_list<ChainTest> tests, std::optional<double> last,
                            bool extraDraw = false) {
  // A draw is made for each test reached, so the sample decides how many are used. With tests {3,
  // 3, 90} and {20, 10, 95}, a sample of 15 passes a first draw of 2 (2 + 3 = 5) and falls short
  // of a second of 8 (8 + 10 = 18), which gives 95.
  for (const ChainTest& t : tests) {
    if (sample < RandomInt(t.n) + t.b) return t.value;
  }
  // The number is thrown away; the call only moves the stream on.
  if (extraDraw) RandomInt(100);
  return last;
}

// Two statements fix which draw is added and which is taken off; in one expression the compiler
// could choose the order. Draws of 5 and 2 turn 100 into 103.
double Jitter(double value, int n) {
  const int up = RandomInt(n);
  return value + up - RandomInt(n);
}

// Keeps six tenths of the excess: 350 over a threshold of 250 becomes 250 + 60 = 310.
double Compress(double value, double threshold) {
  return value > threshold ? threshold + 0.6 * (value - threshold) : value;
}

// The sample must not be 0. For 30 hits in 100 at-bats in an era of 260 per 1000, the value given
// to Int is 0.5 + 115.4 = 115.9.
double Raw(int count, double sample, double eraRate) {
  // An empty era row counts the player as league average.
  if (eraRate <= 0) return 100;
  return static_cast<double>(Int(0.5 + 100 * (count / sample * 1000) / eraRate));
}

double SpreadA(double value, bool hitsAllowed) {
  value = Jitter(value, 7);
  if (hitsAllowed) {
    value = Jitter(value, 15);
  } else if (RandomInt(5) == 1) {
    value = Jitter(value, 10);
  }
  // One draw picks the direction: up to 4 lowers the value, 5 to 8 raises it, and above that it
  // stays.
  const int d = RandomInt(50);
  if (d <= 4) {
    value -= RandomInt(20);
  } else if (d <= 8) {
    value += RandomInt(20);
  }
  return value;
}

// Low values are often spared: the first wide jitter needs a value above the draw, the second one
// still above 20 after the first.
double SpreadB(double value) {
  const int d = RandomInt(10);
  if (value > d) {
    value = Jitter(value, 20);
    if (value > 20) value = Jitter(value, 20);
  }
  // The draw stands left of the test, so it is used up even when the value is 50 or less.
  if (RandomInt(3) == 1 && value > 50) value = Jitter(value, 30);
  return std::max(value, 1.0);
}

std::int16_t Store(double value) { return ClampToInt16(RoundHalfEven(value)); }

// Batter extra-base chain: capped by sample, compressed above `threshold`
// when every test passes (and `compress` allows it).
double BatterExtraBases(double raw, double sample, double threshold, bool compress) {
  // 4 at-bats against a draw of 2 (2 + 3 = 5) bring a raw 400 down to 90; a capped value skips the
  // compression.
  const auto cap = Chain(sample, {{3, 3, 90}, {20, 10, 100}, {50, 50, 150}, {100, 100, 200}}, std::nullopt);
  if (cap) return std::min(raw, *cap);
  return compress ? Compress(raw, threshold) : raw;
}

double PitcherExtraBases(double raw, double sample, int gamesPitched) {
  // Here the chain is a floor, not a cap: few at-bats against him lift the index. The last value
  // is given, so there is always a result to dereference.
  double v = std::max(
      raw, *Chain(sample, {{3, 3, 120}, {20, 10, 110}, {30, 20, 100}, {50, 50, 70}, {100, 100, 40}}, 30.0));
  if (gamesPitched == 0) v = 200;
  v = std::clamp(v, 30.0, 200.0);
  return std::min(SpreadB(v), 350.0);
}

}  // namespace

int AlternateRealityEraSeason(int season) { return season < 1876 || season > 2050 ? 2011 : season; }

int AlternateRealityEraLeague(int league) { return league == 0 || league > 2 ? 1 : league; }

AlternateRealityDraw DrawAlternateReality(const AlternateRealityInputs& in) {
  AlternateRealityDraw out;
  const SeasonCounts& bat = in.Batting;
  const SeasonCounts& pit = in.Against;
  const EraRates& era = in.Era;
  // A player without at-bats counts as having one, which keeps Raw from dividing by 0.
  const double s = bat.AB == 0 ? 1 : bat.AB;
  const double sp = pit.AB == 0 ? 1 : pit.AB;
  const bool batterOnly = in.GamesPitched < 2 && bat.AB > 4;

  double v = Raw(bat.H, s, era.Hits);
  v = std::min(v, *Chain(s, {{3, 3, 90}, {20, 10, 95}, {30, 20, 100}, {50, 50, 110}, {100, 100, 120}}, 130.0));
  if (batterOnly) v = std::max(v, 80.0);
  v = std::max(v, 50.0);
  out.HitIndex = Store(std::min(SpreadA(v, false), 130.0));

  // Through 1949 high home run figures are not compressed: past every test, a raw 450 stays 450,
  // while from 1950 on it becomes 250 + 120 = 370.
  v = BatterExtraBases(Raw(bat.HR, s, era.HomeRuns), s, 250, in.StoredSeason > 1949);
  out.HomeRunIndex = Store(std::min(SpreadB(v), 800.0));
  v = BatterExtraBases(Raw(bat.Triples, s, era.Triples), s, 500, true);
  out.TripleIndex = Store(std::min(SpreadB(v), 500.0));
  v = BatterExtraBases(Raw(bat.Doubles, s, era.Doubles), s, 350, true);
  out.DoubleIndex = Store(std::min(SpreadB(v), 350.0));

  v = BatterExtraBases(Raw(bat.BB, s, era.Walks), s, 250, true);
  if (batterOnly) v = std::max(v, 30.0);
  v = std::max(v, 20.0);
  v = std::max(Jitter(v, 25), 10.0);
  out.WalkIndex = Store(std::min(v, 350.0));

  v = Compress(Raw(bat.K, s, era.Strikeouts), 250);
  // Strikeouts go the other way from hits: a small sample raises the index to a floor.
  if (const auto floor = Chain(s, {{3, 3, 200}, {20, 10, 150}, {50, 50, 100}, {100, 100, 80}}, std::nullopt)) {
    v = std::max(v, *floor);
  }
  v = std::max(v, 20.0);
  out.StrikeoutIndex = Store(std::min(Jitter(v, 25), 350.0));

  v = std::max(Raw(pit.H, sp, era.Hits),
               *Chain(sp, {{3, 3, 120}, {20, 10, 110}, {30, 20, 100}, {50, 50, 90}}, 70.0, true));
  // Replaced after the chain has run, so its draws are used up for a player who never pitched as
  // well.
  if (in.GamesPitched == 0) v = 150;
  v = std::min(v, 150.0);
  out.HitsAllowedIndex = Store(std::clamp(SpreadA(v, true), 70.0, 130.0));

  out.HomeRunsAllowedIndex = Store(PitcherExtraBases(Raw(pit.HR, sp, era.HomeRuns), sp, in.GamesPitched));
  out.TriplesAllowedIndex = Store(PitcherExtraBases(Raw(pit.Triples, sp, era.Triples), sp, in.GamesPitched));
  out.DoublesAllowedIndex = Store(PitcherExtraBases(Raw(pit.Doubles, sp, era.Doubles), sp, in.GamesPitched));

  v = std::max(Raw(pit.BB, sp, era.Walks),
               *Chain(sp, {{3, 3, 120}, {20, 10, 110}, {30, 20, 90}, {50, 50, 40}, {100, 100, 30}}, 10.0));
  if (in.GamesPitched == 0) v = 200;
  v = std::clamp(v, 10.0, 300.0);
  if (in.GamesPitched < 2 && in.SeasonAgainstAB > 4) v = std::max(v, 30.0);
  v = std::max(v, 20.0);
  v = std::max(Jitter(v, 25), 20.0);
  out.WalksAllowedIndex = Store(std::min(v, 350.0));

  v = Compress(Raw(pit.K, sp, era.Strikeouts), 250);
  if (const auto cap = Chain(sp, {{3, 3, 110}, {20, 10, 130}, {30, 20, 150}, {50, 50, 170}}, std::nullopt, true)) {
    v = std::min(v, *cap);
  }
  v = std::max(v, 30.0);
  // Set after the floor of 30, which would otherwise lift it.
  if (in.GamesPitched == 0) v = 10;
  out.StrikeoutsPitchedIndex = Store(std::min(Jitter(v, 25), 350.0));

  // Small samples lose a little of every batting edge.
  const double x = bat.AB < RandomInt(100) + 150 ? 0.95 : 1;
  // These start from indexes already rounded, and Store rounds them again. With x at 0.95 a hit
  // index of 100 becomes 94.05, stored as 94, and a walk index of 100 takes x twice and becomes
  // 90.
  out.HitIndex = Store(out.HitIndex * 0.99 * x);
  out.DoubleIndex = Store(out.DoubleIndex * x);
  out.TripleIndex = Store(out.TripleIndex * x);
  out.HomeRunIndex = Store(out.HomeRunIndex * x);
  out.WalkIndex = Store(out.WalkIndex * x * x);

  double d = Jitter(in.Durability, 4);
  if (RandomInt(15) == 1) d = Jitter(d, 5);
  const int a = RandomInt(5);
  const int b = RandomInt(10);
  if (b == 1 && d >= a) d += RandomInt(10);
  // A durability of 5 becomes 7.5 and is stored as 8; the clamp below keeps the result within 1 to
  // 10.
  if (RandomInt(10) <= 8 && in.GamesPitched > 2) d = 1 + 1.3 * d;
  out.Durability = static_cast<std::uint8_t>(RoundHalfEven(std::clamp(d, 1.0, 10.0)));
  return out;
}

}  // namespace zephra::store
