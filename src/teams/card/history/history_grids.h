#pragma once

#include <string>

#include "store/records/players/career_record.h"
#include "store/records/players/stat_lines.h"
#include "store/stats/batting_counts.h"
#include "teams/card/card_state.h"

// The History tab's batting and pitching grids: their columns, a season
// row, sorting and the totals or career rows.
namespace zephra::teams {

inline constexpr int kHistoryBattingColumns = 22;
inline constexpr int kHistoryPitchingColumns = 23;

// The counting cells of a batting row: both hands' lines summed.
struct HistoryBattingCounts {
  int G = 0;
  store::BattingCounts Line;
  int R = 0, SB = 0, CS = 0;
  int Interference = 0;  // counts in on-base only
  int BattingGames = 0;  // the two sources of G, which a career row adds apart
  int PitchingGames = 0;
};

// The counting cells of a pitching row; the lines against him summed.
struct HistoryPitchingCounts {
  int G = 0, GS = 0, CG = 0, Outs = 0, R = 0, ER = 0, W = 0, L = 0, Sv = 0;
  store::BattingCounts Against;
};

// G is the batting games, or the pitching games when there are none.
HistoryBattingCounts HistoryBattingOf(const store::BattingStatLine& left, const store::BattingStatLine& right,
                                      const store::BattingExtraLine& extra, int pitchingGames);
HistoryPitchingCounts HistoryPitchingOf(const store::PitchingStatLine& line, const store::BattingStatLine& left,
                                        const store::BattingStatLine& right);

// Innings from outs without a trailing point: 200 outs "66.2", 6 "2",
// 1 ".1", none empty.
std::string HistoryInningsCell(int outs);

// Both grids back to their heading row and column widths.
void ResetHistoryGrids(CardGrid& batting, CardGrid& pitching);

void AddHistoryBattingRow(CardGrid& grid, const std::string& season, const std::string& team,
                          const HistoryBattingCounts& c);
void AddHistoryPitchingRow(CardGrid& grid, const std::string& season, const std::string& team,
                           const HistoryPitchingCounts& c);

// Rows below the heading ascending on column 0: numbers by value, text after
// numbers; equal seasons keep their order.
void SortHistoryRows(CardGrid& grid);

// The totals row, or the career row when `career` holds batting (`AtBats`
// above 0): career values plus `missing` times the current season's.
void AddHistoryBattingTotals(CardGrid& grid, const store::CareerRecord& career, int missing,
                             const HistoryBattingCounts& current);

// The totals row when the grid has rows, or the career row when `career`
// has pitching games (the Pct column is then hidden); innings and rates use
// the outs and at-bats against of the listed rows.
void AddHistoryPitchingTotals(CardGrid& grid, const store::CareerRecord& career, int missing,
                              const HistoryPitchingCounts& current, int outs, int atBatsAgainst);

}  // namespace zephra::teams
