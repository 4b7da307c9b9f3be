#include "reports/windows/analysis/matchup_window.h"
#include "reports/windows/cards/roster_analysis_windows.h"
#include "reports/windows/league/league_openers.h"
#include "shell/news/set_news.h"
#include "shell/windows/menus/menu_openers.h"
#include "shell/windows/menus/openers.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_players.h"
#include "store/league/record_book.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"

namespace zephra::shell {

// The main menu's matchup analysis starts without opposing players.
void OpenBBBatterVsPitcherAnalysis() { reports::OpenMatchupAnalysis(true); }
void OpenBbRosterAnalysis() { reports::OpenBbRosterAnalysis(); }

// The league's book lies in the league folder.
void OpenBBEditRecords() {
  store::RecordBooks().DataRootWeb.clear();
  store::LoadRecordBook();
  reports::OpenBBEditRecords(false);
}

// The all-time book, shared by every league, lies in the data root.
void OpenAllTimeRecordsEditor() {
  store::RecordBooks().DataRootWeb = store::Folders().DataRoot;
  store::LoadRecordBook();
  reports::OpenBBEditRecords(true);
  // The league's book is the one in use again.
  store::RecordBooks().DataRootWeb.clear();
  store::LoadRecordBook();
}

// The site's pages read the setup, the played games and the whole player file.
void OpenBBCREATEWEBSITE() {
  if (!RefreshNewsForLeaders()) return;
  store::LoadSetupFile();
  store::LoadGameScores();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  TakeLeaderCandidates();
  reports::OpenBBCREATEWEBSITE();
}

void OpenBBQuickLeagueReport() {
  if (!RefreshNewsForLeaders()) return;
  TakeLeaderCandidates();
  reports::OpenBBQuickLeagueReport();
}

}  // namespace zephra::shell
