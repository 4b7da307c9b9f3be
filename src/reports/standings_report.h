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

// A team's replay figures the standings show beside its record: the last
// ten games, the streak (above 0 wins, below 0 losses), runs, and the
// home, road, division, starter-hand, one-run and extra-inning records.
struct StandingsFigures {
  int TenW = 0, TenL = 0, Streak = 0, Runs = 0, Allowed = 0;
  int HomeW = 0, HomeL = 0, RoadW = 0, RoadL = 0, DivisionW = 0, DivisionL = 0;
  int VsLeftW = 0, VsLeftL = 0, VsRightW = 0, VsRightL = 0, OneRunW = 0, OneRunL = 0, ExtraW = 0, ExtraL = 0;
};
StandingsFigures FiguresOf(int team);

// The elimination number of a team `gamesBehind` its division's leader,
// with the games both have still to play; 0 or less is eliminated.
int EliminationNumber(int leaderRemaining, int teamRemaining, double gamesBehind);

// Appends the league standings to the report file of the league folder:
// the title, one block per division (ranked teams, games behind, the
// elimination number and clinch mark, the replay view's splits) and the
// wild-card lists. Records come from the league tables in memory; split
// counts out of range are reset and their records written back. Leaves
// `ReportKind` "STANDINGS".
void DisplayStandings();

}  // namespace zephra::reports
