#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The "Info", "Bio" and "Notes" views of the roster grid (the Info cells
// come from the Info row).
namespace zephra::teams {

struct RosterGridTable;

// A width that stretches the column over the rest of the grid.
inline constexpr int kWholeGridWidth = -1;

void FillOtherHeadings(int tab, RosterGridTable& grid);
// Columns 3 and up of the row of `PlayerSlot` on "Bio" or "Notes".
void FillOtherRow(int tab, std::vector<std::string>& row);

// The position of "Bio" and "Notes": most real games, "DH" or, before
// 1973, "PH" without any.
std::string BioPositionText(const store::PlayerRecord& p);

}  // namespace zephra::teams
