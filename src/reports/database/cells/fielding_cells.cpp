/*
 * Registers the fielding columns: each stat by position and in total, the running game for catcher
 * and pitcher, and the range ratings. A stored function reads the record only when a cell is asked
 * for; for the position stats it widens a fielding line to int sums and hands them to the stat's
 * formatter. The same formatter serves a single position and the total, so a new row in the stat
 * table yields both kinds of column.
 */
#include <array>
#include <string>

#include "reports/database/cells/cell_lines.h"
#include "reports/database/cells/stat_cells.h"
#include "store/formulas/fielding_values.h"

namespace zephra::reports {

namespace {

struct FieldingSums {
  int G = 0, PO = 0, A = 0, E = 0, DP = 0, TP = 0, Great = 0;
};

FieldingSums SumsOf(const store::FieldingStatLine& l) { return {l.G, l.PO, l.A, l.E, l.DP, l.TP, l.Great}; }

// Sums the counts and leaves rates to the formatter, so a total percentage is weighted by chances:
// 90 of 100 at one position and 10 of 10 at another give 100 / 110, or .909, not the mean of .950.
FieldingSums AllPositions(const CellInput& in) {
  FieldingSums s;
  for (int position = 1; position <= 9; ++position) {
    const FieldingSums p = SumsOf(in.P.Fielding(position, in.StatSet));
    s = {s.G + p.G, s.PO + p.PO, s.A + p.A, s.E + p.E, s.DP + p.DP, s.TP + p.TP, s.Great + p.Great};
  }
  return s;
}

using SumsCell = std::string (*)(const FieldingSums&);
struct FieldingStat {
  const char* Prefix;
  SumsCell Cell;
};

const std::array<FieldingStat, 9> kFieldingStats = {{
    {"GAMES/", [](const FieldingSums& s) { return CountCell(s.G); }},
    {"PUTOUTS/", [](const FieldingSums& s) { return CountCell(s.PO); }},
    {"ASSISTS/", [](const FieldingSums& s) { return CountCell(s.A); }},
    {"ERRORS/", [](const FieldingSums& s) { return CountCell(s.E); }},
    {"CHANCES/", [](const FieldingSums& s) { return CountCell(s.PO + s.A + s.E); }},
    {"DOUBLE PLAYS/", [](const FieldingSums& s) { return CountCell(s.DP); }},
    {"TRIPLE PLAYS/", [](const FieldingSums& s) { return CountCell(s.TP); }},
    {"GREAT PLAYS/", [](const FieldingSums& s) { return CountCell(s.Great); }},
    {"FIELDING PCT/", [](const FieldingSums& s) { return RateCell(CellRatio(s.PO + s.A, s.PO + s.A + s.E)); }},
}};

// The share of tries that succeeded, seen from the runner: 30 stolen and 10 caught show 75.0. With
// no tries CellRatio gives 0, so the cell shows a zero and is not blank.
std::string StealPct(int stolen, int caught) {
  return store::FormatNumber(100.0 * CellRatio(stolen, stolen + caught), "##0.0");
}

void AddRunningGame(CellCatalogue& cells) {
  const auto catcherSB = [](const CellInput& in) { return CountCell(in.P.StolenVsCatcher[in.StatSet]); };
  const auto catcherCS = [](const CellInput& in) { return CountCell(in.P.CaughtStealingVsCatcher[in.StatSet]); };
  const auto catcherPct = [](const CellInput& in) {
    return StealPct(in.P.StolenVsCatcher[in.StatSet], in.P.CaughtStealingVsCatcher[in.StatSet]);
  };
  const auto pitcherSB = [](const CellInput& in) { return CountCell(in.P.StolenVsPitcher[in.StatSet]); };
  const auto pitcherCS = [](const CellInput& in) { return CountCell(in.P.CaughtStealingVsPitcher[in.StatSet]); };
  const auto pitcherPct = [](const CellInput& in) {
    return StealPct(in.P.StolenVsPitcher[in.StatSet], in.P.CaughtStealingVsPitcher[in.StatSet]);
  };
  // The short and the long name hold the same function, so the two columns cannot differ.
  cells["CATCHER SB"] = cells["CATCHER STOLEN BASES"] = catcherSB;
  cells["CATCHER CS"] = cells["CATCHER CAUGHT STEALING"] = catcherCS;
  cells["CATCHER SB%"] = cells["CATCHER STOLEN BASE PCT"] = catcherPct;
  cells["CATCHER PICKOFFS"] = [](const CellInput& in) {
    // The range test comes before the index, so any other set gives an empty cell and the array is
    // not read.
    return in.StatSet >= 1 && in.StatSet <= 3 ? CountCell(in.P2.CatcherPickoffs[in.StatSet]) : std::string();
  };
  cells["PASSED BALLS"] = [](const CellInput& in) { return CountCell(in.P.PassedBalls[in.StatSet]); };
  cells["PITCHER SB"] = cells["PITCHER STOLEN BASES"] = pitcherSB;
  cells["PITCHER CS"] = cells["PITCHER CAUGHT STEALING"] = pitcherCS;
  cells["PITCHER SB%"] = cells["PITCHER STOLEN BASE PCT"] = pitcherPct;
  cells["PITCHER PICKOFFS"] = [](const CellInput& in) { return CountCell(in.P.Pitching[in.StatSet].Pickoffs); };
}

}  // namespace

void AddFieldingCells(CellCatalogue& cells) {
  // Index 0 is a filler that lets the position number, 1 to 9, serve as the index: 6 gives "SS".
  static constexpr std::array<const char*, 10> kPositions = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (const FieldingStat& stat : kFieldingStats) {
    const SumsCell cell = stat.Cell;
    for (int position = 1; position <= 9; ++position)
      cells[std::string(stat.Prefix) + kPositions[static_cast<std::size_t>(position)]] =
          [cell, position](const CellInput& in) { return cell(SumsOf(in.P.Fielding(position, in.StatSet))); };
    cells[std::string(stat.Prefix) + "TOTAL"] = [cell](const CellInput& in) { return cell(AllPositions(in)); };
  }
  AddRunningGame(cells);
  // Range: the infield shows the stored rating, the outfield the value the
  // fielding formula derives, worked on the record in memory.
  for (int position = 1; position <= 9; ++position) {
    cells[std::string("RANGE/") + kPositions[static_cast<std::size_t>(position)]] = [position](const CellInput& in) {
      // Neither branch looks at `StatSet`, so range reads the same in any set. Position 6 (SS) is
      // the last to take the stored rating; 7 (LF) is the first to be derived, anew for each cell.
      if (position <= 6) return CountCell(in.P.Range[position]);
      return CountCell(store::FieldingValuesOf(in.P).Value[static_cast<std::size_t>(position)]);
    };
  }
}

}  // namespace zephra::reports
