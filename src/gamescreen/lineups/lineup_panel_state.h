#pragma once

#include <string_view>

#include "store/records/indexed_array.h"

// What the lineup panels keep between draws: the list each side's panel
// shows and the roster slot behind each of the twenty rows, which the row
// clicks read.
namespace zephra::gamescreen {

// "LINEUP", "LU" (the batting order by names only), "BENCH", "BULLPEN".
enum class LineupList { Lineup, NameOnly, Bench, Bullpen };
std::string_view Text(LineupList list);

// Rows 1..10 belong to the visitors, 11..20 to the home side.
inline constexpr int kLineupRows = 10;
constexpr int LineupRow(int side, int row) { return row + kLineupRows * (side - 1); }

struct LineupPanelState {
  store::Array1<LineupList, 1, 2> Mode{};
  // The roster slot shown in each row label; 0 an empty row.
  store::Array1<int, 1, 2 * kLineupRows> LabelSlot{};
};

LineupPanelState& LineupPanels();
void ResetLineupPanels();

}  // namespace zephra::gamescreen
