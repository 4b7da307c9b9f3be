#pragma once

#include <optional>

#include "teams/manager_settings/cell_grid.h"

// The "Daily Starters" page of the roster screen: `DailyStartGrid`, one row
// per game of the side's team against an in-league team, with its planned
// starter and the opponent's, and its edits. Every edit writes the team's
// manager records at once.
namespace zephra::teams {

// `DisplayDailyStarters`: headings "Date", "Starter", " Opp", "Opp Starter"
// in row 0, then the listed games. Nothing while the page is not shown for
// the side's own team, or during an exhibition game; nothing once after
// `SkipDailyStartersOnce` was set (the flag is then cleared).
std::optional<CellGrid> DisplayDailyStarters();

// `DailyStartGrid_DblClick` on a cell: the roster pick becomes the starter
// of the row's game; true when the store changed. Cells outside the
// starter column of a data row beep.
bool EnterDailyStarter(int row, int column);

// `DailyStartGrid_MouseDown` with the right button: the row's starter is
// removed; true when the store changed.
bool RemoveDailyStarterOfRow(int row, int column);

// "Clear Starter Grid", asked first; true when the store changed.
bool ClearStarterGrid();

// Writes the team's two manager records, telling a refused write; true when written.
bool WriteDailyRecords(int team);

}  // namespace zephra::teams
