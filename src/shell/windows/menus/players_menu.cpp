/*
 * Takes the index of a clicked players menu entry to the window or report it opens. An index in
 * the database range is passed on to the player database; any other is looked up in a table that
 * pairs indexes with opener functions. An index found in neither opens nothing.
 */
#include <array>

#include "reports/windows/analysis/what_if_window.h"
#include "reports/windows/leaders/leaders_by_date_window.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/menu_reports/all_time_leaders_report.h"
#include "shell/menu_reports/player_value_reports.h"
#include "shell/windows/menus/openers.h"
#include "store/setup/screen_state.h"

namespace zephra::shell {

namespace {

struct PlayersEntry {
  int Index;
  void (*Open)();
};

// Entries 1..6 open the player database on their layouts.
constexpr std::array kPlayersEntries{
    PlayersEntry{kLeaderBoardsEntry, OpenLeaderBoard},
    PlayersEntry{kLeadersByDateEntry, reports::OpenLeadersByDate},
    PlayersEntry{kPlayoffLeadersEntry, reports::OpenPlayoffLeaders},
    PlayersEntry{kEncyclopediaEntry, reports::OpenBBENCYCLOPEDIA},
    PlayersEntry{kTopSalariesEntry, TopSalariesClick},
    PlayersEntry{kTopRatingsEntry, TopRatingsClick},
    PlayersEntry{kAllTimeLeadersEntry, AllTimeLeadersClick},
    PlayersEntry{kGameLogsEntry, season::OpenBBplayerGAMELOGS},
    PlayersEntry{kWhatIfEntry, reports::OpenBBWHATIF},
};

}  // namespace

void ReportsSubPlayersClick(int index) {
  // Set before the opener runs, and also when no entry matches.
  store::Screen().RefreshSkipOnce = true;
  if (index >= kDatabaseEntry && index <= kLastDatabaseEntry) {
    OpenPlayerDatabaseOn(index);
    return;
  }
  // The loop has no early exit, so an index listed twice would run both openers.
  for (const PlayersEntry& entry : kPlayersEntries) {
    if (entry.Index == index) entry.Open();
  }
}

}  // namespace zephra::shell
