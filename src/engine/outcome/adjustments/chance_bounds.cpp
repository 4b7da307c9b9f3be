/*
 * Adjusts the chance table in place, one rule after another, so a later rule can override an
 * earlier one. Chances are per thousand, while the batter's real rates are per plate appearance.
 * Bands around his split against the pitcher's hand come first, then small-sample floors, then
 * caps, with limits that tie the chances to each other at the end.
 */
#include "engine/outcome/adjustments/chance_bounds.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The band around a real split rate (per plate appearance): at least
// `low` times, at most 5 times.
void Band(double& chance, double count, double pa, double low) {
  // With 20 in 500 appearances the rate is 0.04, so a `low` of 0.3 holds the chance between 12 and
  // 200. A count of zero closes the band at 0.
  const double rate = count / pa;
  if (chance / 1000 < low * rate) chance = low * rate * 1000;
  if (chance / 1000 > 5 * rate) chance = 5 * rate * 1000;
}

void CapAt(double& chance, double cap) { chance = std::min(chance, cap); }
void FloorAt(double& chance, double floor) { chance = std::max(chance, floor); }

}  // namespace

void BoundChancesToRecord() {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  game::ChanceTable& t = o.Chances;
  const store::PlayerRecord& b = game::Batter();
  const store::PlayerRecord& p = game::Pitcher();
  const bool analysis = g.ChanceAnalysisOnly;
  const double pa = o.BatterRatePA;
  const game::LineCounts real = game::BothHands(b.Batting, 1);
  const game::LineCounts split = game::Counts(b.Batting(1, o.PitcherHand));
  const game::LineCounts combined = game::Counts(b.SeasonBatting);

  if (real.HomeRuns == 0) t.HomeRunChance = 0;
  if (real.Triples == 0) t.TripleChance = 0;
  if (real.Doubles == 0 && !analysis) t.DoubleChance *= 0.1;
  if (real.Hits == 0) t.HitChance *= 0.1;
  if (real.HitByPitch == 0) t.HitByPitchChance *= 0.1;

  Band(t.HitChance, split.Hits, pa, 0.3);
  Band(t.DoubleChance, split.Doubles, pa, 0.2);
  Band(t.TripleChance, split.Triples, pa, 0.3);
  Band(t.HomeRunChance, split.HomeRuns, pa, 0.3);
  if (pa > 100 && p.Pitching[1].Outs < 90 && o.EraLeague < 3) {
    for (auto [chance, count] : {std::pair{&t.HitChance, split.Hits}, std::pair{&t.DoubleChance, split.Doubles},
                                 std::pair{&t.TripleChance, split.Triples}, std::pair{&t.HomeRunChance, split.HomeRuns}}) {
      if (*chance / 1000 < 0.2 * count / pa) *chance = 0.4 * count / pa * 1000;
    }
  }

  if (o.BatterEraSeason > 0 && combined.AtBats < 50 && b.Pitching[1].G == 0) {
    const store::EraRecord& era = game::EraRow(1, o.BatterEraSeason);
    FloorAt(t.HitChance, 0.7 * era.HitsRate);
    FloorAt(t.WalkChance, 0.2 * era.WalkRate);
    FloorAt(t.StrikeoutChance, 0.7 * era.StrikeoutRate);
  }
  // The fewer at-bats, the higher the strikeout floor.
  if (combined.AtBats <= 5) {
    FloorAt(t.StrikeoutChance, 400);
  } else if (combined.AtBats <= 15) {
    FloorAt(t.StrikeoutChance, 300);
  } else if (combined.AtBats <= 25) {
    FloorAt(t.StrikeoutChance, 200);
  }

  // Too few at-bats against this hand: extra-base chances come from the season record instead. The
  // added 1 keeps the divisor above zero.
  if (p.Against(1, o.BatterHand).AB < 5 && o.EraLeague < 3) {
    FloorAt(t.WalkChance, 150);
    FloorAt(t.HitChance, 350);
    t.HomeRunChance = combined.HomeRuns / (combined.AtBats + 1) * 3 * 1000;
    t.TripleChance = combined.Triples / (combined.AtBats + 1) * 3 * 1000;
    t.DoubleChance = combined.Doubles / (combined.AtBats + 1) * 3 * 1000;
    FloorAt(t.StrikeoutChance, 25);
  }
  // The limit is drawn anew on each call. The tests before it come first, so an analysis draws no
  // random number here.
  if (!analysis && o.EraLeague < 3 && o.PitcherRatePA < store::RandomInt(20) + 10) {
    CapAt(t.HitChance, 400);
    CapAt(t.HomeRunChance, 100);
    CapAt(t.DoubleChance, 150);
    CapAt(t.TripleChance, 100);
    CapAt(t.WalkChance, 200);
  }

  // Repeated because the season figures above may have brought back an event missing from the
  // split.
  if (split.Triples == 0) t.TripleChance = 0;
  if (split.Hits == 0) t.HitChance *= 0.1;
  if (split.Doubles == 0) t.DoubleChance *= 0.1;
  if (split.HomeRuns == 0) t.HomeRunChance = 0;

  if (combined.AtBats + combined.Walks < 200 || pa < 50) {
    if (pa < 25) {
      CapAt(t.WalkChance, 150);
    } else if (pa < 50) {
      CapAt(t.WalkChance, 250);
    }
  }
  // Scales both by the same factor: 500 and 400 add up to 900, so they become about 417 and 333.
  const double onBase = t.HitChance + t.WalkChance;
  if (onBase > 750) {
    t.HitChance *= 750 / onBase;
    t.WalkChance *= 750 / onBase;
  }
  CapAt(t.HomeRunChance, 300);
  CapAt(t.DoubleChance, 300);
  CapAt(t.TripleChance, 200);
  CapAt(t.WalkChance, 450);
  // Must follow the scaling, since it depends on the final size of the hit chance.
  for (double* extra : {&t.DoubleChance, &t.TripleChance, &t.HomeRunChance}) CapAt(*extra, 0.8 * t.HitChance);
  if (pa < 50) {
    CapAt(t.HitChance, 400);
    CapAt(t.HomeRunChance, 150);
    CapAt(t.TripleChance, 100);
  }
  if (pa < 20 && b.Pitching[1].G > 4) FloorAt(t.StrikeoutChance, 250);
  for (double* chance : {&t.HomeRunChance, &t.TripleChance, &t.DoubleChance, &t.WalkChance, &t.StrikeoutChance}) {
    FloorAt(*chance, 0);
  }
  // Even a batter without a hit keeps 10 in a thousand.
  FloorAt(t.HitChance, 10);
  // Last, so no extra-base chance exceeds the hit chance after the floors and caps above.
  for (double* extra : {&t.HomeRunChance, &t.TripleChance, &t.DoubleChance}) CapAt(*extra, t.HitChance);
}

}  // namespace zephra::engine
