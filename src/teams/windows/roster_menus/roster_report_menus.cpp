/*
 * Fills the roster window's reports and manager menus with actions, each running its callback when
 * picked. The report entries build lines from the current side, the team and in some cases the
 * displayed grid, write them, and send them through the report router under a kind name. Side,
 * team and grid are read at the click, not when the menus are built, so one installation serves
 * whatever team the cursor points at. Other entries open windows or move manager files, and the
 * import and the game logs can activate the roster form again afterwards.
 */
#include "teams/windows/roster_menus/roster_report_menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "exchange/windows/openers.h"
#include "game/state.h"
#include "gamescreen/card/player_cards.h"
#include "gamescreen/windows/player_cards_window.h"
#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "reports/windows/analysis/matchup_window.h"
#include "reports/windows/cards/print_player_cards_window.h"
#include "reports/windows/cards/roster_analysis_windows.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/windows/openers.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "teams/manager_files/manager_file.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_reports/lineup_reports.h"
#include "teams/roster_reports/report_lines.h"
#include "teams/roster_reports/roster_report.h"
#include "teams/windows/roster_menus/manager_mail_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// Looks the menu up by object name first, so other code adding to the same menu shares it. The
// title counts only when the menu is made here: a "ReportsMenu" made earlier as "Reports" keeps
// that title.
QMenu* MenuNamed(BBROSTER& window, const char* name, const char* title) {
  if (auto* menu = window.Menus()->findChild<QMenu*>(name)) return menu;
  QMenu* menu = window.Menus()->addMenu(title);
  menu->setObjectName(name);
  return menu;
}

// The menu is the connection's context object, so the callback goes away with the menu; whatever
// it captures by reference has to live at least that long.
QAction* Add(QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, menu, std::move(run));
  return action;
}

int Side() { return store::Cursor().CurrentSide; }
int Team() { return store::Cursor().CurrentTeam; }

// Writes the report and hands it to the report pipeline.
void Show(const std::vector<std::string>& lines, const char* kind) {
  // The kind has to be set before StatReportXXX runs, since that call takes no argument and can
  // learn it only from shared state.
  WriteRosterReport(lines);
  reports::Report().ReportKind = kind;
  reports::StatReportXXX();
}

// The daily reports leave the roster to redraw only its grid on return.
void ShowDaily(const std::vector<std::string>& lines, const char* kind) {
  RosterScreenState& screen = RosterScreen();
  screen.RosterQuickReturn = true;
  // The hold lasts just while Show runs, whereas RosterQuickReturn stays set afterwards for the
  // later return to the roster.
  screen.DailyDisplayHold = true;
  Show(lines, kind);
  screen.DailyDisplayHold = false;
}

void ExportManager() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const std::string folder = exchange::ShowBBExportManager();
  // A canceled choice and a path that is no existing directory end the same way: the canceled
  // message, and no file written.
  if (folder == exchange::kExportCanceled || !std::filesystem::is_directory(folder)) {
    dialogs.ShowMessage("Export Canceled!", "Export Canceled!");
    return;
  }
  const std::string name = ExportManagerFile(Side(), Team(), folder);
  dialogs.ShowMessage("The file " + name + " has been saved in the folder:\n\n" + folder, "Manager Saved!");
}

// A box score of the game logs loads its clubs into the sides: outside a
// game the roster's team is saved before and loaded back after.
void TeamVersusTeam(BBROSTER& window) {
  const bool noGame = !game::Game().GameInProgress;
  // Kept in a local because the window opened below can change what the cursor and the sides point
  // at.
  const int team = Team();
  // Saves only while the side still holds this team; otherwise the data on that side belongs to
  // another club.
  if (noGame && store::Sides().SideTeam[Side()] == team) loading::SaveTeam(Side());
  season::OpenBbTeamVsTeam();
  // During a game nothing is saved, reloaded or redrawn. Outside one the team comes back on side 1
  // and the cursor follows it there, even if it was on side 2 before.
  if (!noGame || !store::IsTeamNumber(team)) return;
  store::Sides().SideTeam[1] = team;
  loading::LoadTeam(team, 1);
  store::PointCursorAt(team, 1);
  window.Form_Activate();
}

void ImportManager(BBROSTER& window) {
  exchange::OpenBBIMPORTCOACHESForTeam(Team());
  window.Form_Activate();
}

}  // namespace

void AddRosterReportMenus(BBROSTER& window) {
  QMenu* reports = MenuNamed(window, "ReportsMenu", "R&eports");
  // Returns a copy of the grid as it stands at the click, so a report works from the displayed
  // rows and cannot alter them.
  const auto grid = [] { return RosterScreen().Grid; };
  Add(reports, "VIEWROSTERMENU", "View/Print Roster",
      [grid] { Show(RosterReport(grid(), Side(), Team(), RosterScreen().CurrentTab), "ROSTER"); });
  Add(reports, "ExportRostertoCSVMenu", "Export to Roster to CSV ",
      [grid] { reports::ShowBBCsv({RosterCsvRows(grid(), Side()), grid().Widths}); });
  Add(reports, "ViewTransactions", "View Transactions",
      [grid] { Show(TransactionsReport(grid(), Side(), Team()), "ROSTER"); });
  Add(reports, "InjuryHistoryMenu", "Injury History", [] { Show(InjuryHistoryReport(Team()), "LEAGUE"); });
  reports->addSeparator();
  Add(reports, "ViewPrintPreSetCommand", "View/Print Pre-Set Lineups",
      [] { Show(SavedLineupsReport(Side(), Team()), "LEAGUE"); });
  Add(reports, "DailyReportCommand", "View All Daily Lineups",
      [] { ShowDaily(DailyLineupsReport(Side(), Team()), "DAILY"); });
  Add(reports, "ViewStartsByPositionCommand", "View Starts By Position",
      [] { ShowDaily(ScheduledStartsReport(Side(), Team()), "DATA"); });
  Add(reports, "StartsByPositionMenu", "Replay Starts By Position",
      [] { Show(ReplayStartsReport(Side(), Team()), "LEAGUE"); });
  reports->addSeparator();
  Add(reports, "RosterAnalysisMenu", "Roster Analysis", reports::OpenBbRosterAnalysisTEAM);
  Add(reports, "BatterVsPitcherMatchupAnalysisMenu", "Batter vs Pitcher Matchup Analysis",
      [] { reports::OpenMatchupAnalysis(false); });
  Add(reports, "BbTeamVsTeamMenu", "Team Versus Team Game Logs", [&window] { TeamVersusTeam(window); });
  Add(reports, "CommandCards", "Baseball Cards", [] {
    // On a tab above 16 the click has no effect. Otherwise side, first row and mode go into the
    // shared card state before the window opens, as the open call takes no arguments.
    if (RosterScreen().CurrentTab > 16) return;
    gamescreen::PlayerCardsState& cards = gamescreen::PlayerCardsAll();
    cards.PlayerCardsSide = Side();
    cards.PlayerCardsFirstRow = 0;
    cards.PlayerCardsMode = "ROSTER";
    gamescreen::OpenBbPlayerCardsALL();
  });
  Add(reports, "PrintPlayerCards", "Print Player Cards", reports::OpenBBPrintPlayerCards);

  QMenu* manager = MenuNamed(window, "ManagerMenu", "&Manager");
  Add(manager, "ExportMAnagerMenu", "Export Manager", ExportManager);
  QAction* import = Add(manager, "ImportManagerMenu", "Import Manager", [&window] { ImportManager(window); });
  Add(manager, "EMAILMANAGERMENU", "Email Manager", EmailManager);
  // Tested at each opening of the menu because a game can start or end after the menus are built.
  QObject::connect(manager, &QMenu::aboutToShow, import,
                   [import] { import->setEnabled(!game::Game().GameInProgress); });
}

}  // namespace zephra::teams
