#include "game/state.h"
#include "manager/default_settings.h"
#include "store/state/cursors.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/saved_lineup_edits.h"

namespace zephra::teams {

bool GenerateSavedLineups() {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2 || !store::IsTeamNumber(store::Sides().SideTeam[side])) return false;
  game::GameState& g = game::Game();
  if (g.GameInProgress) {
    Beep();
    return false;
  }
  if (!Ask("Computer Generate Saved Lineups?")) return false;
  // The rebuild marks the side computer-run for its own lineup building;
  // the person's choice of manager outlives it.
  const game::ManagerType kept = g.SideManagerType[side];
  manager::RebuildTeamLineups();
  g.SideManagerType[side] = kept;
  return true;
}

}  // namespace zephra::teams
