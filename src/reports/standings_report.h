#pragma once

#include <string>

namespace zephra::reports {

// Which records the standings show: the real season's, the replay's (with
// every column), or the replay's with the real record beside them. Unset
// behaves as a replay view without the replay view's extra columns.
enum class StandingsView { Unset, Real, Replay, ReplayReal };

// What the callers of the standings choose before writing them.
struct StandingsRequest {
  StandingsView View = StandingsView::Unset;
  int LeagueFilter = 0;  // 2 shows league 2 alone
  // The standings-by-date window has filled the team tables as of this date.
  bool ByDateActive = false;
  int ByDateMonth = 0;
  int ByDateDay = 0;
  bool ShowTeamYears = false;
  std::string SeasonDateText;  // "Final" or the next game day
};

StandingsRequest& Standings();

// Appends the league standings to the report file of the league folder:
// the title, one block per division (ranked teams, games behind, the
// elimination number and clinch mark, the replay view's splits) and the
// wild-card lists. Records come from the league tables in memory; split
// counts out of range are reset and their records written back.
void DisplayStandings();

}  // namespace zephra::reports
