#include "tools/data/free_agents/pool_ratings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"

namespace zephra::tools::data {

namespace {

// r above (or below) each bound gives its type, the first bound that holds.
struct TypeStep {
  double bound;
  bool above;
  std::uint8_t type;
};
constexpr std::array<TypeStep, 8> kTypeSteps{{{1.5, true, 108},
                                              {1.35, true, 107},
                                              {1.2, true, 106},
                                              {1.05, true, 105},
                                              {0.5, false, 101},
                                              {0.65, false, 102},
                                              {0.8, false, 103},
                                              {0.95, false, 104}}};

// The least ratio of each tier, from the top; a boundary takes the higher tier.
constexpr std::array<std::pair<double, std::uint8_t>, 10> kClutchTiers{{{1.25, 10},
                                                                        {1.2, 9},
                                                                        {1.15, 8},
                                                                        {1.1, 7},
                                                                        {1.05, 6},
                                                                        {0.95, 5},
                                                                        {0.9, 4},
                                                                        {0.85, 3},
                                                                        {0.8, 2},
                                                                        {0.01, 1}}};

const store::EraRecord& PoolEraRow(const store::PlayerRecord& p) {
  if (p.Season <= 1880 || p.Season > 2050 || p.League < 1 || p.League > 2) return store::EraTable(1, 2000);
  return store::EraTable(p.League, p.Season);
}

std::uint8_t RoleByShare(double share, double two, double one) {
  if (share > two) return 2;
  return share > one ? 1 : 0;
}

}  // namespace

std::uint8_t PoolPitcherType(const store::PlayerRecord& p) {
  const store::BattingStatLine& t = p.SeasonAgainst;
  int type = 100;
  if (t.HR < 111 && t.H >= 0 && t.H <= 400 && t.BB >= 0 && t.BB <= 400) {
    const store::EraRecord& era = PoolEraRow(p);
    // An empty era row compares with nothing: the pitcher stays standard.
    if (era.HitsRate > 0 && era.HomeRunRate + era.DoublesRate > 0) {
      const double league = (era.HomeRunRate + era.DoublesRate) / era.HitsRate;
      const double r = (static_cast<double>(t.HR) + t.Doubles) / (t.H + 1) / league;
      for (const TypeStep& step : kTypeSteps) {
        if (step.above ? r > step.bound : r < step.bound) {
          type = step.type;
          break;
        }
      }
    }
  }
  if (type == 101 && t.AB < 150) type = 102;
  if (t.AB < 30) type = 100;
  return static_cast<std::uint8_t>(std::clamp(type, 100, 108));
}

std::uint8_t ClutchTier(double ratio) {
  for (const auto& [least, tier] : kClutchTiers) {
    if (ratio >= least) return tier;
  }
  return 0;
}

std::uint8_t ClutchBySaves(std::uint8_t rating, int saves) {
  if (rating >= 7) return rating;
  if (saves > 40) return 7;
  if (saves > 30) return 6;
  if (saves > 20) return 5;
  return rating;
}

std::uint8_t PoolClutchRating(const store::PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[1];
  const double era = line.Outs < 1 ? 0 : store::ShownValue(line.ER * 9.0 / (line.Outs / 3.0), 2);
  const store::BattingStatLine& t = p.SeasonAgainst;
  const double totalBases = t.H + t.Doubles + 2.0 * t.Triples + 3.0 * t.HR;
  const double d = std::max(1.0, static_cast<double>(t.AB) + t.BB + t.HBP + t.SH + t.SF);
  const int onBase = t.H + t.BB + t.HBP;
  const double runs = onBase * (totalBases + 0.26 * (t.BB + t.HBP) + 0.52 * (t.SH + t.SF)) / d;
  const double outsMade = std::max(1.0, (t.AB - t.H) / 26.0);
  const double expected = runs / outsMade / 1.2;
  const std::uint8_t tier = era == 0 ? 0 : ClutchTier(expected / 1.075 / era);
  return ClutchBySaves(tier, line.Sv);
}

void SetPitcherRoles(store::PlayerRecord& p) {
  const double g = p.Pitching[1].G;
  const double s = p.Pitching[1].GS;
  const double v = p.Pitching[1].Sv;
  std::uint8_t starter = 0;
  std::uint8_t reliever = 0;
  std::uint8_t closer = 0;
  if (g > 0) {
    starter = RoleByShare(s / g, 0.25, 0.05);
    reliever = RoleByShare((g - s) / g, 0.3, 0.05);
    if (s < g) closer = RoleByShare(v / (g - s), 0.2, 0.05);
    if (v == 0) closer = 0;
    if (s == 0) starter = 0;
    if (s == g) {
      reliever = 0;
      closer = 0;
      starter = 2;
    }
  }
  if (reliever < closer) reliever = closer;
  p.StarterRating = starter;
  p.ReliefRating = reliever;
  p.CloserRating = closer;
}

}  // namespace zephra::tools::data
