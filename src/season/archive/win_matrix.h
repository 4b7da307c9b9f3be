#pragma once

#include <string>
#include <vector>

#include "store/basics/grid_table.h"

// Every league team against every other: row team R against column team C
// reads R's wins, "-", C's wins, counted over all played games, with a
// blank row and column after each division.
namespace zephra::season {

struct WinMatrix {
  // The recount, by an ordered pair of team numbers; the clubs' stored
  // per-opponent wins are left as they are.
  std::vector<int> WinTable;
  int Wins(int team, int opponent) const;
  // Row 0 and column 0 hold the headings; rows and columns share indexes.
  store::GridTable Grid;
  // `MatrixRowTeams`: the team of each row (and column), 0 for the heading
  // and the separators.
  std::vector<int> MatrixRowTeams;
};

// The recount over the played games in memory (a tie is the home club's
// win, playoff games count) and the table; `showYears` puts each club's
// season in front of its city.
WinMatrix BuildWinMatrix(bool showYears);

// "View/Print": the title and the four blocks of the two leagues' teams.
std::vector<std::string> WinMatrixReport(const WinMatrix& matrix);

}  // namespace zephra::season
