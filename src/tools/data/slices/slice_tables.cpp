#include "tools/data/slices/slice_tables.h"

#include <array>

#include "store/basics/numbers.h"

namespace zephra::tools::data {
namespace {

constexpr std::array kHitterFixes = {
    HitterFix{"Babe Ruth", 3, 1, 0, 0, 1},      HitterFix{"Barry Bonds", -3, -5, 0, 0, -7},
    HitterFix{"Mark McGwire", -1, -3, 0, 0, 0}, HitterFix{"Sammy Sosa", -2, 0, 0, 0, 0},
    HitterFix{"Ted Williams", 1, 3, 3, 1, 2},   HitterFix{"Joe DiMaggio", 1, 3, 0, 0, 0}};

constexpr std::array kPitcherFactors = {
    PitcherFactor{"Walter Johnson", 0.98}, PitcherFactor{"Cy Young", 0.98},
    PitcherFactor{"Christy Mathewson", 0.98}, PitcherFactor{"Pete Alexander", 0.98},
    PitcherFactor{"Lefty Grove", 0.96},    PitcherFactor{"Bob Feller", 0.96},
    PitcherFactor{"Warren Spahn", 0.96},   PitcherFactor{"Sandy Koufax", 0.95},
    PitcherFactor{"Pedro Martinez", 0.95}, PitcherFactor{"Greg Maddux", 0.95},
    PitcherFactor{"Satchel Paige", 0.97},  PitcherFactor{"Roger Clemens", 1.025}};

constexpr std::array kShortstopRatings = {ShortstopRating{"Ozzie Smith", 10}, ShortstopRating{"Honus Wagner", 6}};

template <class T>
T Added(T value, int change) {
  return static_cast<T>(value + change);
}

// The two-way player's pitching line in place of his averaged one.
void FixedPitchingLine(store::PlayerRecord& slice) {
  store::PitchingStatLine& p = slice.Pitching[1];
  p.G = 24, p.GS = 22, p.CG = 15, p.W = 14, p.L = 7, p.Outs = 510, p.ER = 47, p.R = 50, p.WP = 7;
  store::BattingStatLine& a = slice.SeasonAgainst;
  a.H = 128, a.HR = 2, a.BB = 66, a.HBP = 2, a.K = 60;
  a.AB = static_cast<std::int16_t>(p.Outs + a.H);
  p.BF = static_cast<std::int16_t>(a.AB + a.BB + a.HBP);
}

template <class T>
void Scale(T& field, double factor) {
  field = static_cast<T>(store::RoundHalfEven(field * factor));
}

}  // namespace

void ApplyHitterFixes(std::string_view key, store::PlayerRecord& slice) {
  for (std::size_t i = 0; i < kHitterFixes.size(); ++i) {
    const HitterFix& fix = kHitterFixes[i];
    if (key != fix.Key) continue;
    store::BattingStatLine& b = slice.SeasonBatting;
    b.HR = Added(b.HR, fix.HR), b.H = Added(b.H, fix.H), b.Doubles = Added(b.Doubles, fix.Doubles);
    b.Triples = Added(b.Triples, fix.Triples), b.BB = Added(b.BB, fix.BB);
    if (i == 0) FixedPitchingLine(slice);
  }
}

double PitcherFactorFor(std::string_view key) {
  for (const PitcherFactor& f : kPitcherFactors) {
    if (key == f.Key) return f.Factor;
  }
  return 1;
}

void ApplyPitcherFactor(std::string_view key, store::PlayerRecord& slice) {
  const double m = PitcherFactorFor(key);
  Scale(slice.SeasonAgainst.H, m), Scale(slice.SeasonAgainst.BB, m);
  Scale(slice.Pitching[1].ER, m), Scale(slice.Pitching[1].R, m);
}

int ShortstopRatingFor(std::string_view key) {
  for (const ShortstopRating& s : kShortstopRatings) {
    if (key == s.Key) return s.Rating;
  }
  return 0;
}

}  // namespace zephra::tools::data
