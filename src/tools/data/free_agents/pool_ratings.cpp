/*
 * Rates a pitcher from season lines that are already summed. The type and clutch functions only
 * read the record and return a byte, while SetPitcherRoles writes its three ratings into it. Type
 * and clutch read SeasonAgainst, so those totals must be up to date before either is called.
 */
#include "tools/data/free_agents/pool_ratings.h"

#include <algorithm>
#include <array>

#include "ratings/clutch_rating.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/stats/batting_counts.h"

namespace zephra::tools::data {

namespace {

// r above (or below) each bound gives its type, the first bound that holds.
struct TypeStep {
  double bound;
  bool above;
  std::uint8_t type;
};
// Order matters, since the first step that holds wins: the high bounds fall and the low ones rise,
// so extremes are tested first. A ratio of 1.3 gives 106, 0.6 gives 102, and 1.0 matches no step
// and leaves 100.
constexpr std::array<TypeStep, 8> kTypeSteps{{{1.5, true, 108},
                                              {1.35, true, 107},
                                              {1.2, true, 106},
                                              {1.05, true, 105},
                                              {0.5, false, 101},
                                              {0.65, false, 102},
                                              {0.8, false, 103},
                                              {0.95, false, 104}}};

// A season or league outside the tested ranges borrows the row of league 1 in 2000, so the table
// is never asked for it.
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
      // The 1 added to the hits avoids a division by zero. With 10 homers, 30 doubles and 159 hits
      // the share is 0.25; against a league share of 0.2 that is 1.25, type 106.
      const double r = (static_cast<double>(t.HR) + t.Doubles) / (t.H + 1) / league;
      for (const TypeStep& step : kTypeSteps) {
        if (step.above ? r > step.bound : r < step.bound) {
          type = step.type;
          break;
        }
      }
    }
  }
  // The lowest type needs 150 at-bats, otherwise it softens to 102; below 30 at-bats the next line
  // overrides any type with 100.
  if (type == 101 && t.AB < 150) type = 102;
  if (t.AB < 30) type = 100;
  return static_cast<std::uint8_t>(std::clamp(type, 100, 108));
}

std::uint8_t PoolClutchRating(const store::PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[1];
  const double era = line.Outs < 1 ? 0 : store::ShownValue(line.ER * 9.0 / (line.Outs / 3.0), 2);
  return ratings::ClutchRating(store::CountsOf(p.SeasonAgainst), era, line.Sv, ratings::ClutchSaves::ReplaceBelowSeven);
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
    // Saves are measured per relief game, so a pitcher who only started is skipped to avoid
    // dividing by zero. Shares must exceed their bound: 12 saves in 60 relief games is exactly 0.2
    // and gives 1, not 2.
    if (s < g) closer = RoleByShare(v / (g - s), 0.2, 0.05);
    if (v == 0) closer = 0;
    if (s == 0) starter = 0;
    if (s == g) {
      reliever = 0;
      closer = 0;
      starter = 2;
    }
  }
  // A closer is at least as much a reliever, whatever the shares gave.
  if (reliever < closer) reliever = closer;
  p.StarterRating = starter;
  p.ReliefRating = reliever;
  p.CloserRating = closer;
}

}  // namespace zephra::tools::data
