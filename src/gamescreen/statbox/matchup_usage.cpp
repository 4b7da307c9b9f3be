#include "gamescreen/statbox/matchup_usage.h"

#include "game/state.h"
#include "gamescreen/screen_services.h"

namespace zephra::gamescreen {

UsagePenalties MatchupUsagePenalties() {
  game::OutcomeState& o = game::Game().Outcome;
  const game::ChanceTable chances = o.Chances;
  o.BatterUsagePenalized = 0;
  o.PitcherUsagePenalized = 0;
  ScreenServiceTable().CalcMatchupProjection();
  o.Chances = chances;
  return {o.BatterUsagePenalized == 1, o.PitcherUsagePenalized == 1};
}

}  // namespace zephra::gamescreen
