#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/basics/grid_table.h"

// The opening screen's standings: one block per division of the league's
// teams, in one or two columns of the left half, each a header row and one
// row per team in the order of the team table, with games behind, the
// leader's magic number and the others' elimination numbers.
namespace zephra::shell {

enum class CellAlign { Left, Right, Centre };

// One standings label `Slab(i)`: its text, what a click on it opens (kind
// 0 a header, 1 a team row of `Team`), its rectangle in the left half's
// twips and its look.
struct StandingsCell {
  std::string Text;
  int Kind = 0;
  int Team = 0;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  CellAlign Align = CellAlign::Left;
  bool Bold = false;
  bool Behind = false;  // drawn behind the row's other cells
  std::uint32_t Back = 0xFFFFFF;  // 0xBBGGRR
  std::uint32_t Fore = 0;
};

// A division's frame and, once the division has played, its leader's logo.
struct DivisionBlock {
  int Division = 0;
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  int Leader = 0;
  bool LeaderLogo = false;
  double LogoLeft = 0;
  double LogoTop = 0;
  double LogoSize = 0;
};

struct StandingsInputs {
  double Width = 0;   // the left half, twips
  double Height = 0;
  double RowHeight = 232;  // a label's height
  double WindowAspect = 0;  // the main window's width / (height + 10)
  int Page = 1;             // the scroll bar's value: 2 shows league 2 alone
  bool ShowRealStandings = false;
  bool ShowTeamYears = false;
  std::string NextGameDateShort;
};

struct StandingsPaint {
  std::vector<StandingsCell> Cells;  // Slab(1), Slab(2), ...
  std::vector<DivisionBlock> Blocks;
  bool ReplayStandings = false;
  bool EliminationShown = false;
  std::string Caption;  // `RealLifeStandingsLabel`
  bool ScrollShown = false;
};

// A team's division by its number; with the one-division rule, league 1's
// teams in division 1 and league 2's in division 2. 0 for other numbers.
int TeamDivision(int team, bool oneDivision);

// Lays out the standings from `Teams`, the schedule, the rules and the
// setup, taking the teams in the order of `teamGrid` (sorted on its
// percentage column).
StandingsPaint BuildStandings(const StandingsInputs& in, const store::GridTable& teamGrid);

}  // namespace zephra::shell
