#include "platform/dialogs.h"
#include "reports/windows/leaders/leaders_by_date_window.h"
#include "reports/windows/analysis/what_if_window.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/windows/menus/menu_openers.h"
#include "shell/windows/menus/openers.h"

namespace zephra::shell {

// The player reports; their "Database" ... "Replay vs Real Pitching",
// "Leader Boards", "Leaders By Date", "Playoff Leaders", "Encyclopedia",
// "Game Logs" and "What If" entries open their windows.
void ReportsSubPlayersClick(int index) {
  if (index >= kDatabaseEntry && index <= kLastDatabaseEntry) {
    OpenPlayerDatabaseOn(index);
    return;
  }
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
  if (index == kGameLogsEntry) {
    season::OpenBBplayerGAMELOGS();
    return;
  }
  if (index == kWhatIfEntry) {
    reports::OpenBBWHATIF();
    return;
  }
  platform::TellNotBuilt("The Players report");
}
void OpenBBLEAGUEADDRESSBOOK() { platform::TellNotBuilt("BBLEAGUEADDRESSBOOK"); }
void OpenBBStandingsByDate() { platform::TellNotBuilt("BBStandingsByDate"); }
void OpenBBCOPYDATABASE() { platform::TellNotBuilt("BBCOPYDATABASE"); }
void OpenBBProjectionUpdate() { platform::TellNotBuilt("BBProjectionUpdate"); }
void OpenBBModToolCreateZips() { platform::TellNotBuilt("BBModToolCreateZips"); }
void OpenBBModToolInstallZips() { platform::TellNotBuilt("BBModToolInstallZips"); }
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
