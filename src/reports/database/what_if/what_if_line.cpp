/*
 * Computes a player's real line and the line he would have in another park and, if asked, another
 * league-season. FactorsOf turns the choice into one multiplier per kind of result, and
 * RecomputeWhatIfLine applies them to the two hand splits. At bats, sacrifice flies and hit
 * batsmen are carried over unscaled, so the recomputed line shifts results within the same at
 * bats. Both lines come from the real statistics, and the player record is left unchanged.
 */
#include "reports/database/what_if/what_if_line.h"

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

using FactorTable = store::HandFactors store::ParkRecord::*;
// The order is fixed: FactorsOf reads the results back by position as hits, doubles, triples and
// home runs.
constexpr std::array<FactorTable, 4> kTables = {&store::ParkRecord::HitFactors, &store::ParkRecord::DoubleFactors,
                                                &store::ParkRecord::TripleFactors,
                                                &store::ParkRecord::HomeRunFactors};

// Every factor starts at 1, so whatever the choice does not touch passes through unscaled.
struct Factors {
  double Hits = 1, Doubles = 1, Triples = 1, HomeRuns = 1, Walks = 1, Strikeouts = 1;
};

// A zero denominator gives 0, so a player without at bats shows a zero rate instead of dividing by
// zero.
double Rate(int numerator, int denominator) {
  return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
}

int PlateAppearances(const store::BattingStatLine& l) { return l.AB + l.BB + l.HBP + l.SH + l.SF; }

// The chosen park over the home park at one hand. Without tables to read (a
// park outside the park files, a season outside their years) the line stays
// where it is.
double ParkFactor(FactorTable table, int chosen, int home, int season, int hand) {
  if (!store::IsParkNumber(chosen) || !store::IsParkNumber(home) || season < store::kFirstFactorSeason ||
      season > store::kLastFactorSeason)
    return 1;
  // The tables hold differences from 100. A chosen park at 10 and a home park at -5 give 110 / 95,
  // or about 1.158.
  const double top = (store::Parks(chosen).*table)(season, hand) + 100.0;
  const double bottom = (store::Parks(home).*table)(season, hand) + 100.0;
  return top / bottom;
}

// Chosen rate over own rate; a league-season without the rate leaves the
// factor alone.
double EraFactor(double chosen, double own) { return own == 0 || chosen == 0 ? 1 : chosen / own; }

Factors FactorsOf(const store::PlayerRecord& p, const WhatIfChoice& c, const store::BattingStatLine& l,
                  const store::BattingStatLine& r) {
  Factors f;
  // Moving to his own park is no move, so the park factors stay at 1 and the tables are not read.
  if (c.Park != p.HomePark) {
    std::array<double, 4> park{};
    // A batter with a plain hand takes that half of the tables; a switch
    // hitter, and every pitcher whatever his throws letter, the blend by
    // plate appearances.
    const char bats = p.Bats.Str().empty() ? ' ' : p.Bats.Str()[0];
    const bool blend = c.Report == WhatIfReport::Pitching || (bats != 'L' && bats != 'R');
    const int paL = PlateAppearances(l), paR = PlateAppearances(r);
    // The weights are the shares of plate appearances by hand. With 200 and 400 they are 1/3 and
    // 2/3, so factors of 1.2 and 0.9 blend to 0.4 + 0.6 = 1.0. The zero test avoids 0 / 0.
    const double w1 = paL + paR == 0 ? 0 : static_cast<double>(paL) / (paL + paR);
    const double w2 = paL + paR == 0 ? 0 : 1 - w1;
    for (std::size_t t = 0; t < kTables.size(); ++t) {
      const double left = ParkFactor(kTables[t], c.Park, p.HomePark, p.Season, 1);
      const double right = ParkFactor(kTables[t], c.Park, p.HomePark, p.Season, 2);
      park[t] = blend ? w1 * left + w2 * right : bats == 'L' ? left : right;
    }
    f.Hits = park[0];
    f.Doubles = park[1];
    f.Triples = park[2];
    f.HomeRuns = park[3];
  }
  if (c.UseYearLeague) {
    const store::EraRecord& chosen = store::EraRowClamped(c.League, c.Season);
    const store::EraRecord& own = store::EraRowClamped(p.League, p.Season);
    // Multiplied onto the park factor, so both moves count: 1.1 for the park and 1.2 for the era
    // make 1.32. Walks and strikeouts have no park table, so theirs are simply set.
    f.Hits *= EraFactor(chosen.HitsRate, own.HitsRate);
    f.Doubles *= EraFactor(chosen.DoublesRate, own.DoublesRate);
    f.Triples *= EraFactor(chosen.TriplesRate, own.TriplesRate);
    f.HomeRuns *= EraFactor(chosen.HomeRunRate, own.HomeRunRate);
    f.Walks = EraFactor(chosen.WalkRate, own.WalkRate);
    f.Strikeouts = EraFactor(chosen.StrikeoutRate, own.StrikeoutRate);
  }
  return f;
}

int IntOf(double value) { return static_cast<int>(store::Int(value)); }

}  // namespace

std::array<std::string, 10> WhatIfLine::Texts() const {
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < Counts.size(); ++i) texts[i] = std::to_string(Counts[i]);
  // Rates follow the seven counts, filling texts 7 to 9.
  for (std::size_t i = 0; i < Rates.size(); ++i) texts[Counts.size() + i] = store::FormatNumber(Rates[i], "#.000");
  return texts;
}

WhatIfLines RecomputeWhatIfLine(const store::PlayerRecord& p, const WhatIfChoice& c) {
  const bool batting = c.Report == WhatIfReport::Batting;
  // For a pitcher the line is what batters did against him, so the same formulas serve both
  // reports.
  const store::BattingStatLine& l = batting ? p.Batting(1, 1) : p.Against(1, 1);
  const store::BattingStatLine& r = batting ? p.Batting(1, 2) : p.Against(1, 2);
  WhatIfLines out;

  WhatIfLine& a = out.Actual;
  const int ab = l.AB + r.AB, h = l.H + r.H, d = l.Doubles + r.Doubles, t = l.Triples + r.Triples;
  const int hr = l.HR + r.HR, bb = l.BB + r.BB, hbp = l.HBP + r.HBP, sf = l.SF + r.SF;
  a.Counts = {ab, h, d, t, hr, bb, l.K + r.K};
  // Hits already count one base for each hit, so extra-base hits add just their surplus: 100 hits
  // with 20 doubles, 5 triples and 10 home runs make 100 + 20 + 10 + 30 = 160 bases.
  a.Rates = {Rate(h, ab), Rate(h + bb + hbp, ab + bb + hbp + sf), Rate(h + d + 2 * t + 3 * hr, ab)};

  const Factors f = FactorsOf(p, c, l, r);
  WhatIfLine& m = out.Recomputed;
  // At bats stay as played; the other counts add both hands before being made whole.
  m.Counts = {ab,
              IntOf(f.Hits * l.H + f.Hits * r.H),
              IntOf(f.Doubles * l.Doubles + f.Doubles * r.Doubles),
              IntOf(f.Triples * l.Triples + f.Triples * r.Triples),
              IntOf(f.HomeRuns * l.HR + f.HomeRuns * r.HR),
              IntOf(f.Walks * l.BB + f.Walks * r.BB),
              IntOf(f.Strikeouts * l.K + f.Strikeouts * r.K)};
  // Made whole for each hand and then added, unlike the counts above, so the on-base rate need not
  // agree exactly with one worked out from the counts shown.
  const auto onBase = [&f](const store::BattingStatLine& x) { return IntOf(f.Walks * x.BB + x.HBP + f.Hits * x.H); };
  const auto onBaseChances = [&f](const store::BattingStatLine& x) {
    return x.HBP + x.AB + IntOf(f.Walks * x.BB) + x.SF;
  };
  const auto bases = [&f](const store::BattingStatLine& x) {
    return IntOf(f.Hits * x.H + f.Doubles * x.Doubles + 2 * f.Triples * x.Triples + 3 * f.HomeRuns * x.HR);
  };
  // The average uses the whole-number hits just stored, so Counts must be filled before this.
  m.Rates = {Rate(m.Counts[1], ab), Rate(onBase(l) + onBase(r), onBaseChances(l) + onBaseChances(r)),
             Rate(bases(l) + bases(r), ab)};
  return out;
}

}  // namespace zephra::reports
