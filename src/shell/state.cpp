/*
 * Clears the shell's shared state by assigning fresh tables and calling the reset function of each
 * part that keeps its own.
 */
#include "shell/state.h"

#include "game/run_flags.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/button_bar_ops.h"
#include "shell/data_root_hold.h"
#include "shell/opening/games_grid.h"
#include "shell/run_state_marker.h"
#include "shell/snapshot/players/panel_ballot.h"
#include "shell/snapshot/games/playoff_grids.h"

namespace zephra::shell {

void ResetShellState() {
  News() = NewsTables{};
  NewsView() = NewsState{};
  game::Run().NewsRefreshed = false;
  ResetRunStateMarkerNotice();
  ForgetUpcomingStarters();
  EndBarClick();
  ForgetPanelBallot();
  ForgetPlayoffGrids();
  // Comes last, so the other resets run while the data root is still held.
  ReleaseDataRoot();
}

}  // namespace zephra::shell
