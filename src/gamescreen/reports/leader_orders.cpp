/*
 * Keeps one shared, replaceable table of functions and forwards each request for leader orders to
 * its current entry.
 */
#include "gamescreen/reports/leader_orders.h"

namespace zephra::gamescreen {

LeaderServices& LeaderServiceTable() {
  static LeaderServices table;
  return table;
}

BattingLeaderOrders NewsBattingOrders() { return LeaderServiceTable().BattingOrders(); }

PitchingLeaderOrders NewsPitchingOrders() { return LeaderServiceTable().PitchingOrders(); }

}  // namespace zephra::gamescreen
