/*
 * Holds the one table of reader functions, built on first use.
 */
#include "teams/card/season_lines/replay_averages.h"

namespace zephra::teams {

ReplayAverageServices& ReplayAverageServiceTable() {
  static ReplayAverageServices table;
  return table;
}

}  // namespace zephra::teams
