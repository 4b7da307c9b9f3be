/*
 * Tells from the game state, the league rules and the line sink whether a step has an audience;
 * the film test is one of its conditions.
 */
#include "game/quiet_step.h"

#include "game/play_line_sink.h"
#include "game/state.h"
#include "store/league/league_tables.h"

namespace zephra::game {

bool FilmWanted() {
  const GameState& g = Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool computerGame =
      g.SideManagerType[1] == ManagerType::Computer && g.SideManagerType[2] == ManagerType::Computer;
  // One side not run by the computer is enough for the human rule.
  return computerGame ? rules.GameFilmsComputer == 1 : rules.GameFilmsHuman == 1;
}

bool QuietStep() {
  const game::GameState& g = game::Game();
  const bool internet = g.IsInternetHost || g.IsInternetClient || g.LocalInternetSide != 0;
  return g.PlayWithoutScreen && !internet && !FilmWanted() && !game::PlayLineSinkAttached();
}

}  // namespace zephra::game
