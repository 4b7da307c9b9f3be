#include "gamescreen/statbox/matchup_usage.h"

#include "game/state.h"
#include "gamescreen/screen_services.h"

namespace zephra::gamescreen {

UsagePenalties MatchupUsagePenalties() {
  game::GameState& g = game::Game();
  // The model scales the chance table and sets flags the engine reads: the
  // game is left exactly as the drawing found it.
  const game::OutcomeState saved = g.Outcome;
  const int batter = g.Counts.CurrentBatter;
  const int pitcher = g.Counts.CurrentPitcher;
  g.Outcome.BatterUsagePenalized = 0;
  g.Outcome.PitcherUsagePenalized = 0;
  ScreenServiceTable().CalcMatchupProjection();
  const UsagePenalties penalties{g.Outcome.BatterUsagePenalized == 1, g.Outcome.PitcherUsagePenalized == 1};
  g.Outcome = saved;
  g.Counts.CurrentBatter = batter;
  g.Counts.CurrentPitcher = pitcher;
  return penalties;
}

}  // namespace zephra::gamescreen
