/*
 * Hands the loaded team's home park, season and league to the store's park code through shared
 * state, which is set before the calls that take no arguments for it.
 */
#include "fuzz/harness/park_steps.h"

#include "fuzz/harness/program_steps.h"
#include "store/eras_parks/park_factors.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_loader.h"
#include "store/state/state.h"

namespace zephra::fuzz {

// Sets the current park itself, so it does not depend on UseParksForGame having run.
void ApplyGameParkLayout() {
  store::Ballparks().CurrentPark = store::Teams(kLoadedTeam).HomePark;
  store::ApplyParkLabelLayout();
}

void LoadParksForGame() {
  store::LoadParks();
  UseParksForGame();
  ApplyGameParkLayout();
}

void UseParksForGame() {
  const store::TeamRecord& team = store::Teams(kLoadedTeam);
  store::Ballparks().CurrentPark = team.HomePark;
  store::SelectParkConfiguration(team.Season);
  store::ParkFactorNorms& norms = store::Norms();
  norms.NormPark = team.HomePark;
  norms.NormYear = team.Season;
  norms.NormLeague = team.League;
  store::CalcParkYearFactors();
}

}  // namespace zephra::fuzz
