/*
 * Holds the one shared table for reading replay league averages and sorts team numbers into replay
 * leagues.
 */
#include "reports/leader_boards/keys/replay_norms.h"

namespace zephra::reports {

ReplayNormServices& ReplayNormServiceTable() {
  static ReplayNormServices table;
  return table;
}

int ReplayLeagueIndex(int team) { return (team >= 41 && team <= 80) || (team >= 141 && team <= 180) ? 2 : 1; }

}  // namespace zephra::reports
