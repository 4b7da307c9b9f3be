/*
 * Fills the batter's and pitcher's matchup lines from one of three sources: the split line against
 * the opponent's hand, both hands together, or era rates scaled by rating percentages. The
 * batter's plate appearances decide between the first two for both players, and alternate reality
 * overrides that choice. The hands and current players must be set beforehand.
 */
#include "engine/outcome/matchup_lines.h"

#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

// How much better or worse a batter of a hand does against a pitcher's hand
// than over both hands together.
double PlatoonFactor(char bats, int pitcherHand) {
  // The factor multiplies the batter's hits and walks and divides his strikeouts. At 0.86, a
  // left-handed batter against a left-hander goes from 100 hits to 86 and from 100 strikeouts to
  // about 116.
  if (pitcherHand != 1 && pitcherHand != 2) return 1;
  const bool left = pitcherHand == 1;
  switch (bats) {
    case 'L':
      return left ? 0.86 : 1.05;
    case 'R':
      return left ? 1.04 : 0.98;
    case 'S':
    case 'B':
      return left ? 0.96 : 1.04;
    default:
      return 1;
  }
}

// The values are matched by position, so their order must follow the members of MatchupLine.
game::MatchupLine FromCounts(const game::LineCounts& c) {
  return {c.AtBats, c.Hits, c.HomeRuns, c.Doubles, c.Triples, c.Walks, c.HitByPitch,
          c.Strikeouts, c.SacrificeFlies, c.SacrificeHits, c.IntentionalWalks};
}

// The alternate-reality era: the player's season (2011 outside 1880..2050)
// and league (1 outside 1..2).
void AlternateEra(const store::PlayerRecord& p, int& season, int& league) {
  season = p.Season > 2050 || p.Season < 1880 ? 2011 : p.Season;
  league = p.League < 1 || p.League > 2 ? 1 : p.League;
}

// A line of era rates scaled by the player's rating percentages.
game::MatchupLine AlternateLine(const store::EraRecord& era, double hits, double doubles, double triples,
                          double homeRuns, double walks, double strikeouts) {
  game::MatchupLine line;
  // Era rates are per 1000 at-bats, and a percentage of 100 keeps the era's rate: 260 hits at 120
  // percent become 312.
  line.AtBats = 1000;
  line.Hits = era.HitsRate * hits / 100;
  line.Doubles = era.DoublesRate * doubles / 100;
  line.Triples = era.TriplesRate * triples / 100;
  line.HomeRuns = era.HomeRunRate * homeRuns / 100;
  line.Walks = era.WalkRate * walks / 100;
  line.Strikeouts = era.StrikeoutRate * strikeouts / 100;
  line.HitByPitch = line.SacrificeFlies = line.SacrificeHits = line.IntentionalWalks = 0;
  return line;
}

}  // namespace

// With a setting of 2 the limit is 100 plate appearances; with 0 just the limit of 20 is left.
bool UsesGenericSplitLines() {
  const double pa = game::Game().Outcome.BatterSplitPlateAppearances;
  return pa < store::League().LeagueRules.GenericSplitChoice * 50.0 || pa <= 20;
}

void SelectMatchupLines() {
  game::OutcomeState& o = game::Game().Outcome;
  const store::PlayerRecord& batter = game::Batter();
  const store::PlayerRecord& pitcher = game::Pitcher();
  const bool alternate = store::League().LeagueRules.AlternateRealityRatings != 0;

  // Must be stored before the next call, which reads it. It counts both hands, not the split about
  // to be used.
  o.BatterSplitPlateAppearances = game::BothHands(batter.Batting, 1).PlateAppearances();
  const bool generic = UsesGenericSplitLines();

  game::MatchupLine& b = o.BatterMatchupLine;
  if (alternate || generic) {
    const double a = PlatoonFactor(game::Letter(batter.Bats), o.PitcherHand);
    b = FromCounts(game::BothHands(batter.Batting, 1));
    b.Strikeouts /= a;
    // AtBats is left out on purpose: scaling it too would cancel the change in the rates.
    for (double* field : {&b.Hits, &b.HomeRuns, &b.Doubles, &b.Triples, &b.Walks, &b.HitByPitch,
                          &b.SacrificeFlies, &b.SacrificeHits, &b.IntentionalWalks}) {
      *field *= a;
    }
    if (alternate) {
      AlternateEra(batter, o.BatterEraSeason, o.BatterEraLeague);
      const store::AlternateRealityValues& r = store::Sides().SidePlayers2(game::Game().Counts.BattingSide,
                                                                           game::Game().Counts.CurrentBatter).AltReality;
      // Replaces the whole line computed above; the platoon factor now acts on the percentages
      // instead.
      b = AlternateLine(game::EraRow(o.BatterEraLeague, o.BatterEraSeason), r.AltHitIndex * a, r.AltDoubleIndex * a,
                        r.AltTripleIndex * a, r.AltHomeRunIndex * a, r.AltWalkIndex * a,
                        r.AltStrikeoutIndex / a);
      b.Hits *= 1.04;
      b.Triples *= 1.04;
      b.HomeRuns *= 1.07;
      b.Walks *= 0.95;
    }
  } else {
    b = FromCounts(game::Counts(batter.Batting(1, o.PitcherHand)));
  }
  // Keeps an empty line from leaving a zero divisor.
  if (b.AtBats < 1) b.AtBats = 1;

  game::MatchupLine& p = o.PitcherMatchupLine;
  if (alternate) {
    AlternateEra(pitcher, o.EraSeason, o.EraLeague);
    const store::AlternateRealityValues& r =
        store::Sides().SidePlayers2(game::Game().Counts.FieldingSide, game::Game().Counts.CurrentPitcher).AltReality;
    p = AlternateLine(game::EraRow(o.EraLeague, o.EraSeason), r.AltHitsAllowedIndex, r.AltDoublesAllowedIndex,
                      r.AltTriplesAllowedIndex, r.AltHomeRunsAllowedIndex, r.AltWalksAllowedIndex,
                      r.AltStrikeoutsPitchedIndex);
  } else if (generic) {
    // The batter's small sample puts the pitcher on both hands too, without a platoon factor.
    p = FromCounts(game::BothHands(pitcher.Against, 1));
  } else {
    p = FromCounts(game::Counts(pitcher.Against(1, o.BatterHand)));
  }
  if (p.AtBats < 1) p.AtBats = 1;
}

}  // namespace zephra::engine
