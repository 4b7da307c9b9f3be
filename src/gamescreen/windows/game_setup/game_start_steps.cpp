/*
 * Two gates that set a game up, each returning false to stop there: ManageSidesForGame adjusts
 * computer-run rosters and marks the game set up, and ReadyGameWindow sends a hosted game out
 * before preparing the screen and the dialog decisions.
 */
#include "gamescreen/windows/game_setup/game_start_steps.h"

#include "exchange/windows/openers.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/play_calling/game_start.h"
#include "gamescreen/play_calling/internet_host_start.h"
#include "manager/general_manager/gm_state.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "manager/windows/dialog_decisions.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

bool ManageSidesForGame() {
  const game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    if (g.SideManagerType[side] != game::ManagerType::Computer) continue;
    const int team = store::Sides().SideTeam[side];
    // A computer side without a team ends the whole loop: if side 1 has team 0, side 2 is not
    // looked at either.
    if (team <= 0) break;
    cursor.CurrentSide = side;
    cursor.CurrentTeam = team;
    manager::GMTables& gm = manager::GM();
    // The flag is shared, so it is forced on just for this side's moves and put back before the
    // next side.
    const bool limits = gm.ApplyRosterLimits;
    if (store::Managers(team).ComputerGM == 1) gm.ApplyRosterLimits = true;
    store::SetRosterLimits();
    manager::CountRosterByGroup();
    manager::ComputerGMRosterMoves();
    gm.ApplyRosterLimits = limits;
  }
  if (!ComputerManagersConfirmed()) return false;
  MarkGameSetUp();
  return true;
}

bool ReadyGameWindow() {
  const game::GameState& g = game::Game();
  if (g.GameUnderWay && store::Setup().SoundEffectsOn == 0) game::CurrentGameView().StopCrowdSounds();
  // The team chooser opens only for an internet host whose game is not yet under way.
  if (!g.GameUnderWay && g.IsInternetHost && !StartInternetHost(exchange::ShowBBINTchooseteam())) return false;
  PrepareGameScreen();
  manager::InstallDialogDecisions();
  return true;
}

}  // namespace zephra::gamescreen
