#pragma once

// The main window's own windows and main-menu reports, as its menus and
// bar open them: each opens modally and returns when it closes.
namespace zephra::shell {

void OpenBBSETUPFORM();
void OpenBBabout();
void OpenLeaderBoard();
// The leader board's candidates: the batters and pitchers of the opening
// screen's tables, in their row order.
void TakeLeaderCandidates();
// The player database on the players of the league's files.
void OpenPlayerDatabase();
// The entries "Database" ... "Replay vs Real Pitching" of Reports >
// "Players"; all but the first open the database on their layout.
inline constexpr int kDatabaseEntry = 1;
inline constexpr int kLastDatabaseEntry = 6;
void OpenPlayerDatabaseOn(int entry);
// The entries of Reports > "Players" that open the leader board, the
// leaders by date, the playoff leaders, the encyclopedia, the game logs and
// the what-if reports.
inline constexpr int kLeaderBoardsEntry = 7;
inline constexpr int kLeadersByDateEntry = 8;
inline constexpr int kPlayoffLeadersEntry = 9;
inline constexpr int kEncyclopediaEntry = 10;
// "Top Salaries", "Top Ratings" and "All-Time Leaders" show their reports.
inline constexpr int kTopSalariesEntry = 11;
inline constexpr int kTopRatingsEntry = 12;
inline constexpr int kAllTimeLeadersEntry = 13;
inline constexpr int kGameLogsEntry = 14;
inline constexpr int kWhatIfEntry = 15;
// One of the fifteen entries of the Reports menu's "Players" submenu.
void ReportsSubPlayersClick(int index);
// "Historical Team Colors" of the Import menu.
void ImportHistoricalColors();

}  // namespace zephra::shell
