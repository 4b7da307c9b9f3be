#pragma once

#include <span>

#include "teams/stat_sheets/sheet_grid.h"

// "Edit General Information": names, age, bats and throws and the running,
// bunting and holding ratings of the listed players.
namespace zephra::teams {

SheetGrid GeneralGrid(int side, std::span<const int> slots);

// Writes every row back; a letter or number a column does not accept leaves
// that field as it was.
void SaveGeneral(const SheetGrid& grid);

// Enter steps over the hidden value column and, from "Contract Year", to the
// next row's first name; on the last row it beeps and stays.
CellPosition GeneralNextCell(const SheetGrid& grid, CellPosition at);

}  // namespace zephra::teams
