#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The batting views of the roster grid: "Batters", "Bat L/R", "Batting
// Real/Rep", "Manage Batters" and "Career Batting".
namespace zephra::teams {

struct RosterGridTable;

bool IsBattingViewTab(int tab);
void FillBattingHeadings(int tab, RosterGridTable& grid);
// Columns 3 and up of the row of `PlayerSlot` on `CurrentSide`.
void FillBattingRow(int tab, std::vector<std::string>& row);

// A fielding-rating cell: "" for 0, the rating, "10" from 10 up; " X" for
// a rating above 0 while real stats are hidden. A player playing hurt
// fields at three quarters of his rating.
std::string FieldingRatingText(int rating, bool playingHurt, bool hideReal);

// The "Bat L/R" positions he can play, best rating first ("SS-9  2B-7").
std::string PlayablePositionsText(const store::PlayerRecord& p, bool hideReal);

// The "Manage Batters" depth-chart cell of the chart bytes (8 - rank) of a
// position against left- and right-handers: "1/0"; empty off both charts.
std::string DepthChartText(int leftByte, int rightByte);

}  // namespace zephra::teams
