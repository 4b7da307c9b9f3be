/*
 * Runs the main menu entries that must check or reset something before a window opens. A check
 * that returns false ends the entry with no window opened. The others write the shared game,
 * cursor, screen or team state first, because the openers mostly take no arguments and the state
 * has to be in place before the call.
 */
#include "shell/windows/menus/main_menu_entries.h"

#include <QApplication>

#include "exchange/files/league_copy/league_copy.h"
#include "exchange/windows/openers.h"
#include "game/state.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "manager/profiles/default_managers.h"
#include "platform/dialogs.h"
#include "ratings/windows/openers.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/button_bar_ops.h"
#include "shell/main_menu_checks.h"
#include "shell/windows/menus/menu_openers.h"
#include "shell/windows/menus/openers.h"
#include "store/state/cursors.h"
#include "store/league/open/league_opening.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "teams/state.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/windows/openers.h"
#include "teams/windows/parks/park_openers.h"
#include "teams/windows/rosters_board/openers.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::shell {

namespace {

void LeaveGame() {
  game::GameState& g = game::Game();
  g.GameInProgress = false;
  g.GameUnderWay = false;
}

}  // namespace

void TeamInformationClick() {
  if (!LeagueHasTeams("This league does not contain any teams!")) return;
  game::Game().GameInProgress = false;
  store::Cursor().CurrentTeam = 0;
  OpenBBMODIFYTEAMINFO();
}

// Clears the lineup counts, both game flags and the internet roles, so the roster board opens with
// no game and no host or client role set.
void OrganizeRostersClick() {
  game::GameState& g = game::Game();
  g.Counts.Fielders = {};
  g.Counts.BattingOrderPosition = {};
  g.Counts.BattingOrder = {};
  LeaveGame();
  g.LocalInternetSide = 0;
  g.IsInternetClient = false;
  g.IsInternetHost = false;
  store::Cursor().CurrentTeam = 0;
  teams::SlotTools().TeamToolSlot = 0;
  teams::OpenBBRosters2023();
}

void ManagersClick() {
  if (ManagersReady()) OpenBBMANAGERform();
}

void RulesClick() {
  // A client is turned away before OpenLeague, so the refused click leaves the league as it was.
  if (game::Game().IsInternetClient) {
    QApplication::beep();
    return;
  }
  store::OpenLeague();
  season::OpenBBRULESFORM();
}

void EraClick() {
  if (EraEditAccepted()) teams::OpenBBERAFORM();
}

void ScheduleClick() {
  if (ScheduleEditAccepted()) season::ShowScheduleEditor(QApplication::activeWindow());
}

void PlayerRatingsDefaultsClick() {
  game::Game().GameInProgress = false;
  ratings::OpenBBDEFAULTRATINGSFORM();
}

void ManagerDefaultsClick() {
  game::Game().GameInProgress = false;
  // The scope goes through shared state, since the opener has no parameter for it; set it before
  // the window opens.
  manager::DefaultManagerScope() = manager::ManagerScope::All;
  OpenBBDEFAULTMANAGERS();
}

void TransactionsClick() {
  if (TransactionsReady()) teams::OpenBBTransactions();
}

void TeamReportsClick() {
  store::Screen().RefreshSkipOnce = true;
  if (TeamReportsReady()) reports::OpenBBTEAMREPORTS();
}

void TeamCompareClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TallyAllTeamTotals();
  // Qt stacks override cursors, so each set needs its own restore. Restoring here, after the tally
  // and before the modal window, keeps the wait cursor off that window.
  QApplication::restoreOverrideCursor();
  reports::OpenBBLEAGUEreports();
}

void DraftPlayersClick() {
  if (!LeagueHasTeams("There are no teams in this league!")) return;
  teams::LeagueOps().DraftTeam = 0;
  teams::LeagueOps().SelectedPlayerSlot = 0;
  teams::OpenBBDRAFT();
}

void CreateNewBlankTeamsClick() {
  if (!LeagueIsBlank()) return;
  store::Screen().RefreshBlocked = true;
  teams::OpenBBCreateNewBlankTeams();
}

void CreatePlayoffDatabaseClick() {
  // The same copy window serves CopyDatabaseClick; only the mode passed in tells the two uses
  // apart.
  if (PlayoffBracketsFilled()) exchange::OpenBBCOPYDATABASE(exchange::files::kPlayoffCopyMode);
}

void SynchronizeClick() {
  if (EnoughGamesToSynchronize()) exchange::OpenBBSYNCHRONIZE();
}

void GamePreferencesClick() {
  game::Game().GameUnderWay = false;
  store::LoadSetupFile();
  game::Game().GameInProgress = false;
  gamescreen::OpenBBGAMESETUP();
}

void CopyDatabaseClick() { exchange::OpenBBCOPYDATABASE(exchange::files::kPlainCopyMode); }

void ImportHistoricalColors() { ImportHistoricalColorsAsked(); }

}  // namespace zephra::shell
