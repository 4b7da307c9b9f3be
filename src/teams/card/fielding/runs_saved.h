#pragma once

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/stats/run_estimate_table.h"

// A fielder's replay-season defensive runs saved: at each position where he
// recorded outs, his event value less what the league's value per out gives
// for the same outs.
namespace zephra::teams {

struct RunsSaved {
  store::Array1<double, 1, 9> ByPosition{};
  int Total = 0;  // the positions' shown values added up
  int Outs = 0;   // his outs at every position
};

// Writes the league's value per out of every position into `table` (0 where
// he recorded no outs or the league none) and returns his runs saved.
RunsSaved ComputeRunsSaved(const store::PlayerRecord& p, const store::PlayerRecord2& p2, store::RunEstimateTable& table);

// Runs as shown: half a run added, then rounded down, also below zero.
int ShownRuns(double runs);

// Runs saved per 162 games of 27 outs, rounded as shown; 0 without outs.
int RunsSavedPer162(int total, int outs);

}  // namespace zephra::teams
