/*
 * Creates the shared analysis on the first call and returns that same object afterwards.
 */
#include "reports/analysis/matchup_state.h"

namespace zephra::reports {

MatchupAnalysis& Matchup() {
  static MatchupAnalysis analysis;
  return analysis;
}

}  // namespace zephra::reports
