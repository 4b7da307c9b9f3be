/*
 * Scales a player's real season by a percentage and then estimates his lines against left- and
 * right-handers from the new totals. AdjustProjection tests the limits on the unchanged record
 * first, so a refusal leaves it as it was. ScaleRealSeason then writes the totals, and
 * EstimateRealSplits divides them, which is why it has to come second. The click handler runs this
 * on the shown player and redraws the open tab.
 */
#include "teams/card/developer/projection_adjustment.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/dialogs.h"
#include "store/basics/numbers.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr double kMaxPlateAppearances = 750;
constexpr double kMaxHits = 275;
constexpr double kMaxHomeRuns = 75;
constexpr double kMaxInnings = 350;
constexpr double kMaxBattersFaced = 1500;
constexpr double kMaxFieldingCount = 200;

struct Shares {
  double AtBats;  // at-bats and strikeout-like counts
  double Hits;    // hits and the other results
};

// A scaled count, kept inside its field.
template <class T>
void Scale(T& field, double factor) {
  // Adding 0.5 rounds to the nearest whole: 7 raised by 10 percent is 7.7 and becomes 8, while 4
  // becomes 4.4 and stays 4. Each count is rounded by itself.
  const std::int64_t value = store::Int(static_cast<double>(field) * factor + 0.5);
  if constexpr (sizeof(T) == 1) field = store::ClampToByte(value);
  else field = store::ClampToInt16(value);
}

void ScaleLine(store::BattingStatLine& l, double b) {
  Scale(l.AB, b), Scale(l.H, b), Scale(l.Doubles, b), Scale(l.Triples, b), Scale(l.HR, b), Scale(l.BB, b);
  Scale(l.K, b), Scale(l.HBP, b), Scale(l.SH, b), Scale(l.SF, b), Scale(l.RBI, b), Scale(l.IBB, b);
}

bool WithinLimits(const store::PlayerRecord& p, double b) {
  // The limits are compared with unrounded products and may be met exactly: 600 plate appearances
  // raised by 25 percent give 750 and pass.
  const store::BattingStatLine& t = p.SeasonBatting;
  const store::PitchingStatLine& pitching = p.Pitching[1];
  if ((t.AB + t.BB + t.HBP) * b > kMaxPlateAppearances || t.H * b > kMaxHits || t.HR * b > kMaxHomeRuns) return false;
  if (pitching.Outs * b / 3 > kMaxInnings || pitching.BF * b > kMaxBattersFaced) return false;
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = p.Fielding(pos, 1);
    if (f.G * b > kMaxFieldingCount || f.E * b > kMaxFieldingCount) return false;
  }
  return true;
}

void ScaleRealSeason(store::PlayerRecord& p, double b) {
  store::BattingExtraLine& x = p.BattingExtra[1];
  Scale(x.G, b), Scale(x.R, b), Scale(x.SB, b), Scale(x.CS, b), Scale(x.GIDP, b);
  ScaleLine(p.SeasonBatting, b);
  store::PitchingStatLine& l = p.Pitching[1];
  Scale(l.G, b), Scale(l.GS, b), Scale(l.CG, b), Scale(l.GF, b), Scale(l.Outs, b), Scale(l.BF, b), Scale(l.R, b);
  Scale(l.ER, b), Scale(l.ShO, b), Scale(l.WP, b), Scale(l.BK, b), Scale(l.W, b), Scale(l.L, b), Scale(l.Sv, b);
  ScaleLine(p.SeasonAgainst, b);
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = p.Fielding(pos, 1);
    Scale(f.G, b), Scale(f.A, b), Scale(f.PO, b), Scale(f.E, b), Scale(f.DP, b), Scale(f.TP, b);
  }
  Scale(p.PassedBalls[1], b);
  // A pitcher's fielding games are his pitching games, so this replaces the value scaled in the
  // loop and keeps the two equal.
  p.Fielding(1, 1).G = p.Pitching[1].G;
}

// Divides `total` into the line against left-handers (the whole part of
// its share) and the rest.
template <class T>
void Divide(T total, double share, T& left, T& right) {
  // The right-hand part is what remains, so both parts always add up to the total: 101 hits at a
  // share of 0.31 give 31 and 70.
  const std::int64_t l = store::Int(static_cast<double>(total) * share);
  left = static_cast<T>(l);
  right = static_cast<T>(total - l);
}

void Split(const store::BattingStatLine& t, Shares shares, store::BattingStatLine& l, store::BattingStatLine& r) {
  Divide(t.H, shares.Hits, l.H, r.H);
  Divide(t.Doubles, shares.Hits, l.Doubles, r.Doubles);
  Divide(t.Triples, shares.Hits, l.Triples, r.Triples);
  Divide(t.HR, shares.Hits, l.HR, r.HR);
  Divide(t.RBI, shares.Hits, l.RBI, r.RBI);
  Divide(t.BB, shares.Hits, l.BB, r.BB);
  Divide(t.AB, shares.AtBats, l.AB, r.AB);
  Divide(t.K, shares.AtBats, l.K, r.K);
  Divide(t.SH, shares.AtBats, l.SH, r.SH);
  Divide(t.SF, shares.AtBats, l.SF, r.SF);
  Divide(t.HBP, shares.AtBats, l.HBP, r.HBP);
}

// A batter's shares against left-handers by his hand and at-bats per game.
Shares BattingShares(const store::PlayerRecord& p) {
  const std::string bats = p.Bats.Str();
  // The added game keeps the division defined for a player with no games; 500 at-bats in 124 games
  // count as 4.0 per game.
  const double perGame = static_cast<double>(p.SeasonBatting.AB) / (p.BattingExtra[1].G + 1);
  const bool left = bats == "L";
  const bool right = bats == "R";
  // Hands other than L and R get fixed shares, whatever the playing time.
  if (!left && !right) return {0.26, 0.264};
  Shares s = left ? Shares{0.24, 0.24 - 0.013} : Shares{0.31, 0.31 + 0.013};
  const double sign = left ? -1 : 1;
  // From 3 up to 3.5 at-bats per game the base shares stand. Below 2, a right-hander goes from
  // 0.31 and 0.323 to 0.33 and 0.348, a left-hander from 0.24 and 0.227 to 0.22 and 0.202.
  if (perGame >= 3.5) {
    s.AtBats += 0.005;
    s.Hits += 0.005;
  } else if (perGame >= 2 && perGame < 3) {
    s.AtBats += sign * 0.01;
    s.Hits += sign * 0.015;
  } else if (perGame < 2) {
    s.AtBats += sign * 0.02;
    s.Hits += sign * 0.025;
  }
  return s;
}

}  // namespace

ProjectionResult AdjustProjection(store::PlayerRecord& p, std::string_view percentText, bool raise) {
  const double percent = store::Val(percentText);
  if (!raise && percent > 99) return ProjectionResult::TooMuchReduction;
  // 20 percent gives a factor of 1.2 when raising and 0.8 when lowering.
  const double factor = raise ? 1 + percent / 100 : 1 - percent / 100;
  if (!WithinLimits(p, factor)) return ProjectionResult::InvalidAdjustment;
  ScaleRealSeason(p, factor);
  EstimateRealSplits(p);
  return ProjectionResult::Applied;
}

void EstimateRealSplits(store::PlayerRecord& p) {
  const Shares batting = BattingShares(p);
  Split(p.SeasonBatting, batting, p.Batting(1, 1), p.Batting(1, 2));
  store::BattingStatLine& t = p.SeasonAgainst;
  store::PitchingStatLine& line = p.Pitching[1];
  // Batters faced missing from a line that has outs, hits or walks are estimated at 2.7 per inning
  // plus the batters who reached or sacrificed: 27 outs, 8 hits and 3 walks give 24.3 + 11 = 35.3,
  // stored as 35.
  if (line.BF == 0 && (line.Outs > 0 || t.H > 0 || t.BB > 0)) {
    const double faced = line.Outs / 3.0 * 2.7 + t.H + t.BB + t.HBP + t.SH + t.SF;
    line.BF = store::ClampToInt16(store::RoundHalfEven(faced));
  }
  // Must be set before the Split below, which divides these at-bats between the two hands.
  t.AB = line.BF > 0 ? store::ClampToInt16(line.BF - t.SH - t.SF - t.HBP - t.BB) : 0;
  const std::string throws = p.Throws.Str();
  // Without a throwing hand of L or R, the hits share is the one found for his own batting.
  Shares pitching{0.30, batting.Hits};
  if (throws == "L") pitching = {0.28, 0.255};
  if (throws == "R") pitching = {0.45, 0.46};
  Split(t, pitching, p.Against(1, 1), p.Against(1, 2));
}

void ProjectionAdjustmentCommandClick(int index, std::string_view percentText) {
  if (!PlayerShown()) return;
  const ProjectionResult result = AdjustProjection(ShownPlayer(), percentText, index == 1);
  if (result == ProjectionResult::TooMuchReduction) platform::CurrentDialogs().ShowMessage(kTooMuchReduction, "");
  if (result == ProjectionResult::InvalidAdjustment) platform::CurrentDialogs().ShowMessage(kInvalidAdjustment, "");
  if (result != ProjectionResult::Applied) return;
  static const std::array<std::function<void()>, 3> kTabs{DisplayBatting, DisplayPitching, DisplayFielding};
  const int tab = PlayerCard().CurrentTab;
  // Tabs after fielding have no entry in the table and are not redrawn.
  if (tab >= 0 && tab < static_cast<int>(kTabs.size())) kTabs[static_cast<std::size_t>(tab)]();
}

}  // namespace zephra::teams
