/*
 * Gives menu commands a body that only passes a name to platform::TellNotBuilt, which keeps the
 * menus linking and answering. The one function with logic, ReportsSubPlayersClick, compares a
 * menu index with named entries and forwards to the window that belongs to it. The functions share
 * no state and need no order of calls.
 */
#include "platform/dialogs.h"
#include "reports/windows/leaders/leaders_by_date_window.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/windows/menu_openers.h"
#include "shell/windows/openers.h"

namespace zephra::shell {

// OpenStartScreen also reaches this through its table, as choice 3, so the signature must stay
// without parameters and without a result.
void OpenPlayerDatabase() { platform::TellNotBuilt("BBVIEWDATABASE"); }  // the player database viewer
// The player reports; their "Leader Boards", "Leaders By Date", "Playoff
// Leaders", "Encyclopedia" and "Game Logs" entries open their windows.
void ReportsSubPlayersClick(int index) {
  // The tests are independent and each match returns at once, so exactly one window or notice
  // answers a click. A new entry needs its own return, or the notice at the end would follow its
  // window.
  if (index == kLeaderBoardsEntry) {
    OpenLeaderBoard();
    return;
  }
  if (index == kLeadersByDateEntry) {
    reports::OpenLeadersByDate();
    return;
  }
  if (index == kPlayoffLeadersEntry) {
    reports::OpenPlayoffLeaders();
    return;
  }
  if (index == kEncyclopediaEntry) {
    reports::OpenBBENCYCLOPEDIA();
    return;
  }
  // This entry goes to the season windows, where the three before it go to the reports windows.
  if (index == kGameLogsEntry) {
    season::OpenBBplayerGAMELOGS();
    return;
  }
  // Reached by an index that matches none of the five entries, a negative or unknown one included,
  // so no click goes unanswered.
  platform::TellNotBuilt("The Players report");
}
void OpenBBLEAGUEADDRESSBOOK() { platform::TellNotBuilt("BBLEAGUEADDRESSBOOK"); }
void OpenBbTeamVsTeam() { platform::TellNotBuilt("BbTeamVsTeam"); }
void OpenBBStandingsByDate() { platform::TellNotBuilt("BBStandingsByDate"); }
void OpenBBBOXSEARCH() { platform::TellNotBuilt("BBBOXSEARCH"); }
void OpenBBHomeAndRoadRecordsByMonth() { platform::TellNotBuilt("BBHomeAndRoadRecordsByMonth"); }
void OpenBbTeamVsTeamGrid() { platform::TellNotBuilt("BbTeamVsTeamGrid"); }
void OpenBBBatterVsPitcherAnalysis() { platform::TellNotBuilt("BBBatterVsPitcherAnalysis"); }
void OpenBBCOPYDATABASE() { platform::TellNotBuilt("BBCOPYDATABASE"); }
void OpenBBSYNCHRONIZE() { platform::TellNotBuilt("BBSYNCHRONIZE"); }
void OpenBBProjectionUpdate() { platform::TellNotBuilt("BBProjectionUpdate"); }
void OpenBBModToolCreateZips() { platform::TellNotBuilt("BBModToolCreateZips"); }
void OpenBBModToolInstallZips() { platform::TellNotBuilt("BBModToolInstallZips"); }
// A phrase is passed here in place of a window's name; the text is the only thing that tells one
// notice from another.
void OpenStandingsReports() { platform::TellNotBuilt("The standings reports"); }
void OpenSalaryReport() { platform::TellNotBuilt("The salary report"); }
void OpenAllStarReport() { platform::TellNotBuilt("The all-star report"); }
void OpenRecordReports() { platform::TellNotBuilt("The record book reports"); }
void OpenInjuryReports() { platform::TellNotBuilt("The injury reports"); }
void OpenTopPerformanceReports() { platform::TellNotBuilt("The top performances reports"); }
void OpenHittingStreaksReport() { platform::TellNotBuilt("The hitting streaks report"); }
void OpenManagerOfTheYearReport() { platform::TellNotBuilt("The manager of the year report"); }
void OpenLeagueDirectory() { platform::TellNotBuilt("The league members directory"); }
void OpenBbOrvelsToolForm() { platform::TellNotBuilt("BbOrvelsToolForm"); }  // the developer tools

}  // namespace zephra::shell
