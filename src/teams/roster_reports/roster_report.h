#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "teams/roster/roster_state.h"

// The reports of the roster grid: the printed roster, the grid for the CSV
// window, the transactions and the injury history.
namespace zephra::teams {

// The printed width of a grid column by its heading; `previous` is the
// width of the column printed before it, `secondTab` whether the grid
// shows the second roster tab.
int RosterColumnWidth(std::string_view heading, int previous, bool secondTab);

// The roster report of `grid` for `team` on roster tab `tab`.
std::vector<std::string> RosterReport(const RosterGridTable& grid, int side, int team, int tab);

// The grid as the CSV window takes it: row 0 the headings; on player rows
// column 2 holds the stored 15-character last name.
std::vector<std::vector<std::string>> RosterCsvRows(const RosterGridTable& grid, int side);

std::vector<std::string> TransactionsReport(const RosterGridTable& grid, int side, int team);

// The team's lines of the league's injury history file.
std::vector<std::string> InjuryHistoryReport(int team);

}  // namespace zephra::teams
