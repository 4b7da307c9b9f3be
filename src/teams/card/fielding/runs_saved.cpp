/*
 * Compares a fielder's run value at each position with the league's rate for the same outs, then
 * rounds and scales the result for display.
 */
#include "teams/card/fielding/runs_saved.h"

#include <cmath>

#include "store/stats/fielding_run_value.h"

namespace zephra::teams {

namespace {

constexpr int kReplay = 2;
constexpr int kOutsOf162Games = 162 * 27;

}  // namespace

RunsSaved ComputeRunsSaved(const store::PlayerRecord& p, const store::PlayerRecord2& p2, store::RunEstimateTable& table) {
  RunsSaved result;
  // Cleared first because positions without outs are skipped below and would keep the last values.
  for (int position = 1; position <= 9; ++position) table.LeagueAveragePerOut[position] = 0;
  for (int position = 1; position <= 9; ++position) {
    const int outs = p2.OutsAtPosition(position, kReplay);
    if (outs < 1) continue;
    const double rate = store::LeagueFieldingRate(table, position);
    table.LeagueAveragePerOut[position] = rate;
    result.Outs += outs;
    const double value = store::FieldingRunValue(p, p2, position, table.Weights);
    result.ByPosition[position] = outs * (value / outs - rate);
    // Sums rounded values: 2.4 and 2.4 add 2 + 2 = 4.
    result.Total += ShownRuns(result.ByPosition[position]);
  }
  return result;
}

int ShownRuns(double runs) { return static_cast<int>(std::floor(runs + 0.5)); }

int RunsSavedPer162(int total, int outs) {
  if (outs <= 0) return 0;
  // 10 runs in 2187 outs give 20.
  return ShownRuns(static_cast<double>(total) * kOutsOf162Games / outs);
}

}  // namespace zephra::teams
