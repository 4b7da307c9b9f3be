#include "tools/data/seasons/split_division.h"

#include <array>
#include <limits>

#include "store/basics/numbers.h"

namespace zephra::tools::data {

namespace {

struct BatterShareRow {
  char Bats;
  double LowestRate;  // at-bats per game plus one, from this up
  LeftShares Shares;
};

constexpr double kAnyRate = std::numeric_limits<double>::lowest();

// The first row of his letter whose rate he reaches.
constexpr std::array<BatterShareRow, 8> kBatterShares{{
    {'L', 3.5, {0.245, 0.232}},
    {'L', 3.0, {0.24, 0.227}},
    {'L', 2.0, {0.23, 0.212}},
    {'L', kAnyRate, {0.22, 0.202}},
    {'R', 3.5, {0.315, 0.328}},
    {'R', 3.0, {0.31, 0.323}},
    {'R', 2.0, {0.32, 0.338}},
    {'R', kAnyRate, {0.33, 0.348}},
}};
constexpr LeftShares kOtherBatter{0.26, 0.264};

constexpr LeftShares kLeftPitcher{0.28, 0.255};
constexpr LeftShares kRightPitcher{0.40, 0.41};
// A pitcher of neither hand: share A for both kinds of count.
constexpr LeftShares kOtherPitcher{0.30, 0.30};

// The left part is the whole part of total x share, the right part the rest.
template <class T>
void Divide(T total, double share, T& left, T& right) {
  const std::int64_t part = store::Int(static_cast<double>(total) * share);
  left = static_cast<T>(part);
  right = static_cast<T>(total - part);
}

// The counts both divisions share: A for at-bats, strikeouts, sacrifices
// and hit batsmen; B for hits, home runs and walks.
void DivideLine(const store::BattingStatLine& total, LeftShares shares, store::BattingStatLine& left,
                store::BattingStatLine& right) {
  Divide(total.AB, shares.A, left.AB, right.AB);
  Divide(total.K, shares.A, left.K, right.K);
  Divide(total.SH, shares.A, left.SH, right.SH);
  Divide(total.SF, shares.A, left.SF, right.SF);
  Divide(total.HBP, shares.A, left.HBP, right.HBP);
  Divide(total.H, shares.B, left.H, right.H);
  Divide(total.HR, shares.B, left.HR, right.HR);
  Divide(total.BB, shares.B, left.BB, right.BB);
}

}  // namespace

LeftShares BatterLeftShares(std::string_view bats, double atBatsPerGame) {
  const char letter = bats.size() == 1 ? bats[0] : ' ';
  for (const BatterShareRow& row : kBatterShares) {
    if (row.Bats == letter && atBatsPerGame >= row.LowestRate) return row.Shares;
  }
  return kOtherBatter;
}

LeftShares PitcherLeftShares(std::string_view throws) {
  if (throws == "L") return kLeftPitcher;
  if (throws == "R") return kRightPitcher;
  return kOtherPitcher;
}

void DivideBatterTotals(store::PlayerRecord& p) {
  const store::BattingStatLine& total = p.SeasonBatting;
  const double rate = static_cast<double>(total.AB) / (p.BattingExtra[1].G + 1);
  const LeftShares shares = BatterLeftShares(p.Bats.Str(), rate);
  store::BattingStatLine& left = p.Batting(1, 1);
  store::BattingStatLine& right = p.Batting(1, 2);
  DivideLine(total, shares, left, right);
  Divide(total.Doubles, shares.B, left.Doubles, right.Doubles);
  Divide(total.Triples, shares.B, left.Triples, right.Triples);
  Divide(total.RBI, shares.B, left.RBI, right.RBI);
}

void DividePitcherTotals(store::PlayerRecord& p) {
  store::BattingStatLine& total = p.SeasonAgainst;
  const store::PitchingStatLine& pitching = p.Pitching[1];
  const double atBats = pitching.BF > 0
                            ? static_cast<double>(pitching.BF) - total.SH - total.SF - total.HBP - total.BB
                            : pitching.Outs / 3.0 * 2.77 + total.H;
  total.AB = store::ClampToInt16(store::RoundHalfEven(atBats));
  DivideLine(total, PitcherLeftShares(p.Throws.Str()), p.Against(1, 1), p.Against(1, 2));
}

}  // namespace zephra::tools::data
