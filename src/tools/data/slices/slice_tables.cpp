/*
 * Applies corrections looked up by a person's full name. The functions taking a table do the work,
 * and the short overloads at the end pass the built-in tables to them. Those tables are empty
 * here, so through the overloads slices keep their counts and the shortstop rating is 0.
 */
#include "tools/data/slices/slice_tables.h"

#include <array>

#include "store/basics/numbers.h"

namespace zephra::tools::data {
namespace {

constexpr std::array<HitterFix, 0> kHitterFixes{};
constexpr std::array<PitcherFactor, 0> kPitcherFactors{};
constexpr std::array<ShortstopRating, 0> kShortstopRatings{};

// Arithmetic on narrow fields is done in int, so the sum is cast back to the field's own type; a
// change may be negative.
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
  // At-bats follow from outs and hits, 510 + 128 = 638, and batters faced add walks and hit
  // batsmen, 638 + 66 + 2 = 706. Changing a count above moves both.
  a.AB = static_cast<std::int16_t>(p.Outs + a.H);
  p.BF = static_cast<std::int16_t>(a.AB + a.BB + a.HBP);
}

template <class T>
void Scale(T& field, double factor) {
  // Halves go to the even number: 5 times 0.5 is stored as 2, 7 times 0.5 as 4.
  field = static_cast<T>(store::RoundHalfEven(field * factor));
}

}  // namespace

void ApplyHitterFixes(std::span<const HitterFix> table, std::string_view key, store::PlayerRecord& slice) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const HitterFix& fix = table[i];
    // The search goes on after a match, so several entries with one key add up.
    if (key != fix.Key) continue;
    store::BattingStatLine& b = slice.SeasonBatting;
    b.HR = Added(b.HR, fix.HR), b.H = Added(b.H, fix.H), b.Doubles = Added(b.Doubles, fix.Doubles);
    b.Triples = Added(b.Triples, fix.Triples), b.BB = Added(b.BB, fix.BB);
    // Tied to the place in the table, so reordering the entries changes who gets the pitching
    // line.
    if (i == 0) FixedPitchingLine(slice);
  }
}

double PitcherFactorFor(std::span<const PitcherFactor> table, std::string_view key) {
  for (const PitcherFactor& f : table) {
    if (key == f.Key) return f.Factor;
  }
  return 1;
}

void ApplyPitcherFactor(std::span<const PitcherFactor> table, std::string_view key, store::PlayerRecord& slice) {
  // Someone without an entry gets factor 1, which leaves whole counts as they are.
  const double m = PitcherFactorFor(table, key);
  Scale(slice.SeasonAgainst.H, m), Scale(slice.SeasonAgainst.BB, m);
  Scale(slice.Pitching[1].ER, m), Scale(slice.Pitching[1].R, m);
}

// The first entry with the key decides. A rating of 0 in a table reads the same as no entry.
int ShortstopRatingFor(std::span<const ShortstopRating> table, std::string_view key) {
  for (const ShortstopRating& s : table) {
    if (key == s.Key) return s.Rating;
  }
  return 0;
}

void ApplyHitterFixes(std::string_view key, store::PlayerRecord& slice) { ApplyHitterFixes(kHitterFixes, key, slice); }
void ApplyPitcherFactor(std::string_view key, store::PlayerRecord& slice) {
  ApplyPitcherFactor(kPitcherFactors, key, slice);
}
int ShortstopRatingFor(std::string_view key) { return ShortstopRatingFor(kShortstopRatings, key); }

}  // namespace zephra::tools::data
