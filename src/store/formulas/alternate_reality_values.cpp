/*
 * Gathers one player's real season and his era's rates, passes them to DrawAlternateReality and
 * copies the draw into his AltReality values. The cursor must already stand on the player, since
 * both the record read and the one written are found by its side and slot.
 */
#include "store/formulas/alternate_reality_values.h"

#include "store/formulas/alternate_reality_formula.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/state/sides.h"

namespace zephra::store {

namespace {

SeasonCounts CountsOf(const BattingStatLine& line) {
  return {line.AB, line.H, line.Doubles, line.Triples, line.HR, line.BB, line.K};
}

// Adding the counts weighs each line by its at-bats: 1 for 10 and 9 for 30 make 10 for 40, or
// .250, not the .200 midway between the two averages.
SeasonCounts Summed(const BattingStatLine& a, const BattingStatLine& b) {
  const SeasonCounts x = CountsOf(a), y = CountsOf(b);
  return {x.AB + y.AB, x.H + y.H, x.Doubles + y.Doubles, x.Triples + y.Triples, x.HR + y.HR, x.BB + y.BB, x.K + y.K};
}

}  // namespace

void GenerateAlternateRealityValues(int) {
  const Cursors& c = Cursor();
  const PlayerRecord& p = Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  const int league = AlternateRealityEraLeague(p.League);
  Eras().EraLeague = league;
  const EraRecord& era = EraRowClamped(league, AlternateRealityEraSeason(p.Season));

  AlternateRealityInputs in;
  in.StoredSeason = p.Season;
  in.Durability = p.Durability;
  in.GamesPitched = p.Pitching[1].G;
  in.SeasonAgainstAB = p.SeasonAgainst.AB;
  in.Batting = CountsOf(p.SeasonBatting);
  in.Against = Summed(p.Against(1, 1), p.Against(1, 2));
  // Filled by position, in the order of EraRates. The fields share one type, so a swapped pair
  // would still compile.
  in.Era = {era.HitsRate, era.DoublesRate, era.TriplesRate, era.HomeRunRate, era.WalkRate, era.StrikeoutRate};
  const AlternateRealityDraw d = DrawAlternateReality(in);

  AlternateRealityValues& alt = Sides().SidePlayers2(c.CurrentSide, c.PlayerSlot).AltReality;
  alt.AltHitIndex = d.HitIndex;
  alt.AltHomeRunIndex = d.HomeRunIndex;
  alt.AltTripleIndex = d.TripleIndex;
  alt.AltDoubleIndex = d.DoubleIndex;
  alt.AltWalkIndex = d.WalkIndex;
  alt.AltStrikeoutIndex = d.StrikeoutIndex;
  alt.AltHitsAllowedIndex = d.HitsAllowedIndex;
  alt.AltHomeRunsAllowedIndex = d.HomeRunsAllowedIndex;
  alt.AltTriplesAllowedIndex = d.TriplesAllowedIndex;
  alt.AltDoublesAllowedIndex = d.DoublesAllowedIndex;
  alt.AltWalksAllowedIndex = d.WalksAllowedIndex;
  alt.AltStrikeoutsPitchedIndex = d.StrikeoutsPitchedIndex;
  alt.AltDurability = d.Durability;
}

}  // namespace zephra::store
