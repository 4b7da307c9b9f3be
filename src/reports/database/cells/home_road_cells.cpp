/*
 * Registers the home and road versions of the batting columns and of the pitching columns that
 * count what opponents did. Both families run through one template that takes a stat table, a
 * season line and a home line. The road line is the difference of the two, taken when a cell is
 * asked for.
 */
#include <array>
#include <string>

#include "reports/database/cells/cell_lines.h"
#include "reports/database/cells/stat_cells.h"

namespace zephra::reports {

namespace {

// Home lines are kept for the replay only; the road is the season less home.
LineCounts SeasonBatting(const CellInput& in) {
  return CountsOf(in.P.Batting(in.StatSet, 1)) + CountsOf(in.P.Batting(in.StatSet, 2));
}
// Opponents' batting comes in the same line type, so the batting formulas serve the pitching table
// too.
LineCounts SeasonAgainst(const CellInput& in) {
  return CountsOf(in.P.Against(in.StatSet, 1)) + CountsOf(in.P.Against(in.StatSet, 2));
}

using SplitCell = std::string (*)(const LineCounts&);
struct SplitStat {
  const char* Stem;
  SplitCell Cell;
};

const std::array<SplitStat, 12> kBattingSplits = {{
    {"AT BATS", [](const LineCounts& c) { return CountCell(c.AB); }},
    {"HITS", [](const LineCounts& c) { return CountCell(c.H); }},
    {"DOUBLES", [](const LineCounts& c) { return CountCell(c.Doubles); }},
    {"TRIPLES", [](const LineCounts& c) { return CountCell(c.Triples); }},
    {"HOME RUNS", [](const LineCounts& c) { return CountCell(c.HR); }},
    {"TOTAL BASES", [](const LineCounts& c) { return CountCell(LineTotalBases(c)); }},
    {"RUNS BATTED IN", [](const LineCounts& c) { return CountCell(c.RBI); }},
    {"BASE ON BALLS", [](const LineCounts& c) { return CountCell(c.BB); }},
    {"STRIKEOUTS", [](const LineCounts& c) { return CountCell(c.K); }},
    {"BATTING AVERAGE", [](const LineCounts& c) { return RateCell(LineAverage(c)); }},
    {"ON BASE PCT", [](const LineCounts& c) { return RateCell(LineOnBase(c)); }},
    {"SLUGGING PCT", [](const LineCounts& c) { return RateCell(LineSlugging(c)); }},
}};

const std::array<SplitStat, 11> kPitchingSplits = {{
    {"AT BATS ALLOWED", [](const LineCounts& c) { return CountCell(c.AB); }},
    {"HITS ALLOWED", [](const LineCounts& c) { return CountCell(c.H); }},
    {"DOUBLES ALLOWED", [](const LineCounts& c) { return CountCell(c.Doubles); }},
    {"TRIPLES ALLOWED", [](const LineCounts& c) { return CountCell(c.Triples); }},
    {"HOME RUNS ALLOWED", [](const LineCounts& c) { return CountCell(c.HR); }},
    {"RUNS BATTED IN ALLOWED", [](const LineCounts& c) { return CountCell(c.RBI); }},
    {"BASE ON BALLS ALLOWED", [](const LineCounts& c) { return CountCell(c.BB); }},
    {"STRIKEOUTS ALLOWED", [](const LineCounts& c) { return CountCell(c.K); }},
    {"OPPONENT BATTING AVERAGE ALLOWED", [](const LineCounts& c) { return RateCell(LineAverage(c)); }},
    {"OPPONENT ON BASE PCT ALLOWED", [](const LineCounts& c) { return RateCell(LineOnBase(c)); }},
    {"OPPONENT SLUGGING PCT ALLOWED", [](const LineCounts& c) { return RateCell(LineSlugging(c)); }},
}};

using LineOf = LineCounts (*)(const CellInput&);

// `N` is a parameter because the two tables differ in length. Stem and place together make the
// key, as in "HITS ALLOWED AT HOME".
template <std::size_t N>
void AddSplits(CellCatalogue& cells, const std::array<SplitStat, N>& stats, LineOf season, LineOf home) {
  for (const SplitStat& s : stats) {
    const SplitCell cell = s.Cell;
    cells[std::string(s.Stem) + " AT HOME"] = [cell, home](const CellInput& in) {
      // Set 1 gets an empty cell here and on the road, and the home line is not read for it.
      return in.StatSet == 1 ? std::string() : cell(home(in));
    };
    cells[std::string(s.Stem) + " ON ROAD"] = [cell, season, home](const CellInput& in) {
      // Counts are subtracted before the formatter works out a rate: 180 for 600 over the season
      // less 100 for 300 at home leaves 80 for 300, or .267, which subtracting the averages would
      // not give. With no road at-bats the average is a zero rate, by CellRatio's guard.
      return in.StatSet == 1 ? std::string() : cell(season(in) - home(in));
    };
  }
}

}  // namespace

void AddHomeRoadCells(CellCatalogue& cells) {
  // The home line is one field without a set index, unlike the season lines it is taken from.
  AddSplits(cells, kBattingSplits, SeasonBatting,
            [](const CellInput& in) { return CountsOf(in.P.BattingHome); });
  AddSplits(cells, kPitchingSplits, SeasonAgainst,
            [](const CellInput& in) { return CountsOf(in.P.AgainstHome); });
}

}  // namespace zephra::reports
