#include "engine/outcome/adjustments/park_effects.h"

#include <algorithm>

#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using FactorTable = store::HandFactors store::ParkRecord::*;

// A park's factor for batters of a hand in a season, 100 neutral. A park
// number outside the park files is neutral; a season outside the parks'
// years takes the nearest year.
double ParkFactor(FactorTable table, int park, int hand, int season) {
  if (!store::IsParkNumber(park)) return 100;
  season = std::clamp(season, store::kFirstFactorSeason, store::kLastFactorSeason);
  return (store::Parks(park).*table)(season, hand);
}

// One chance with the two home parks taken out and the game's park put in;
// a triple or double chance is kept within 0.3..3.5 times its value (a
// result above 3.5 times falls back to 2.5 times).
void ApplyPark(double& chance, FactorTable table, bool limited, int homeSeason) {
  const game::OutcomeState& o = game::Game().Outcome;
  const int h = o.BatterHand;
  const double before = chance;
  chance /= (ParkFactor(table, o.BatterParkNumber, h, o.BatterEraSeason) + 100) / 200;
  chance /= (ParkFactor(table, o.PitcherParkNumber, h, o.EraSeason) + 100) / 200;
  chance *= ParkFactor(table, store::Ballparks().CurrentPark, h, homeSeason) / 100;
  if (!limited) return;
  if (chance > 3.5 * before) {
    chance = 2.5 * before;
  } else if (chance < 0.3 * before) {
    chance = 0.3 * before;
  }
}

}  // namespace

void ApplyParkEffects() {
  const game::GameState& g = game::Game();
  if (store::League().LeagueRules.ParkEffects == 0) return;
  const bool outsideGame = !g.GameInProgress && g.AnalysisOutsideGame == 1;
  const int homeTeam = store::Sides().SideTeam[outsideGame ? 4 : 2];
  if (!store::IsTeamNumber(homeTeam)) return;
  int season = store::Teams(homeTeam).Season;
  if (season == g.Outcome.EraSeason + 1) season = g.Outcome.EraSeason;
  if (season < store::kFirstFactorSeason || season > store::kLastFactorSeason) return;

  game::ChanceTable& t = game::Game().Outcome.Chances;
  ApplyPark(t.HitChance, &store::ParkRecord::HitFactors, false, season);
  ApplyPark(t.HomeRunChance, &store::ParkRecord::HomeRunFactors, false, season);
  ApplyPark(t.TripleChance, &store::ParkRecord::TripleFactors, true, season);
  ApplyPark(t.DoubleChance, &store::ParkRecord::DoubleFactors, true, season);
}

}  // namespace zephra::engine
