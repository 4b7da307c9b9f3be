#pragma once

#include <string>

#include "game/parts/outcome_state.h"
#include "store/records/indexed_array.h"

// The outcome analysis box `ChanceGrid`: what the outcome model expects of
// the batter against the pitcher at this count, as per-cent chances or as
// the averages they imply, with the chances of scoring runs late in the
// game. Its caption holds one line per row, the label and the value parted
// by a tab.
namespace zephra::gamescreen {

struct AnalysisBoxState {
  // The inputs of the last analysis; the model runs again only when one
  // changed, so refreshes that change nothing cost no analysis.
  struct Key {
    int Batter = 0, Pitcher = 0, BattingSide = 0, FieldingSide = 0;
    int Balls = 0, Strikes = 0, Outs = 0, Inning = 0, Bases = 0;
    int DisplayType = 0, RunInning = 0, Temperature = 0, WindSpeed = 0;
    long Pitches = 0;
    bool operator==(const Key&) const = default;
  };
  Key Last;
  // What the last analysis found, kept apart from the outcome's values,
  // which the matchup windows' analyses overwrite.
  game::ChanceTable Chances;
  store::Array1<double, 1, 4> RunValues{};
  double RunProductionPercent = 0;
  bool Analysed = false;
  int Runs = 0;  // analyses run, for the tests and the benchmark
  // The two columns' shares of the box's width.
  double LabelShare = 0.46;
  double ValueShare = 0.53;
};

AnalysisBoxState& AnalysisBox();
void ResetAnalysisBox();

}  // namespace zephra::gamescreen
