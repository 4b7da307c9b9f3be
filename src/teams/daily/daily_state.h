#pragma once

#include <array>
#include <vector>

// The daily pages' program-wide state: the games each page lists, the game
// and lineup shown, and the scheduled starts.
namespace zephra::teams {

// A listed game of the team: its date, schedule record, opponent and game
// of the day.
struct ListedGame {
  int Month = 0;
  int Day = 0;
  int Record = 0;
  int Opponent = 0;
  int GameOfDay = 1;
};

struct DailyState {
  // The daily-lineup game list's games, row r at index r.
  std::vector<ListedGame> LineupGames;
  // The starter grid's games, data row r at index r - 1.
  std::vector<ListedGame> StarterGames;
  // The shown game; month 0 = none chosen.
  int DailyGameMonth = 0;
  int DailyGameDay = 0;
  int DailyGameNumber = 0;
  // The shown lineup, spots 1..10.
  std::array<int, 11> DailySpotPlayer{};
  std::array<int, 11> DailySpotPosition{};
  // Scheduled starts by position 1..10 and roster slot 1..100, and in all.
  std::array<std::array<int, 101>, 11> ScheduledStartsByPosition{};
  std::array<int, 101> ScheduledStartsTotal{};
  // The next starter-grid repaint is skipped: a tab click or the "Display
  // All Players" box repaints the panels without changing the grid.
  bool SkipDailyStartersOnce = false;
};

DailyState& Daily();
void ResetDailyState();

}  // namespace zephra::teams
