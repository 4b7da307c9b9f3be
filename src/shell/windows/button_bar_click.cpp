/*
 * Pairs the opening of a window with the two refresh flags in the shared store::Screen(). Play
 * settles its flags after its opener returns; the other handlers that touch them do so before
 * opening. Rosters and Setup leave both flags alone.
 */
#include "shell/windows/button_bar_click.h"

#include <QApplication>

#include "game/state.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/button_bar_ops.h"
#include "shell/main_menu_checks.h"
#include "shell/windows/menus/main_menu_entries.h"
#include "shell/windows/menus/openers.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "teams/windows/openers.h"

namespace zephra::shell {

void BarPlayClick() {
  // Only Open goes on to the autoplay window. Stopped and OverRosterLimit return early, so the
  // flags and the team marks keep their values.
  switch (PrepareScheduledPlay(true)) {
    case ScheduledPlay::Stopped:
      return;
    case ScheduledPlay::OverRosterLimit:
      teams::OpenBbGeneralManagerDashboard();
      return;
    case ScheduledPlay::Open:
      break;
  }
  season::OpenBBAUTOPLAY();
  store::Screen().RefreshSkipOnce = false;
  // BarHover::Restore does nothing while this flag is set, so clearing it lets the bar take its
  // normal colours back.
  store::Screen().RefreshBlocked = false;
  game::Game().TeamLoadedMarks = {};
}

void BarRostersClick() {
  if (!InternetDropAccepted()) return;
  OrganizeRostersClick();
}

void BarStandingsClick() {
  store::Screen().RefreshSkipOnce = true;
  ShowReplayStandings();
}

void BarCompareClick() {
  store::Screen().RefreshSkipOnce = true;
  TeamCompareClick();
}

void BarTeamStatsClick() {
  store::Screen().RefreshSkipOnce = false;
  TeamReportsClick();
}

void BarEncyclopediaClick() {
  store::Screen().RefreshSkipOnce = true;
  reports::OpenBBENCYCLOPEDIA();
}

void BarResetToolsClick() {
  store::Screen().RefreshBlocked = false;
  store::Screen().RefreshSkipOnce = false;
  teams::OpenBBLEAGUERESETTOOLS();
}

void BarSetupClick() { GamePreferencesClick(); }

void BarSeasonClick() {
  store::Screen().RefreshBlocked = false;
  OpenBBSETUPFORM();
}

}  // namespace zephra::shell
