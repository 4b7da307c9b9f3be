/*
 * Keeps one shared instance of each state, built on first call, until exit.
 */
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

TransactionsState& Transactions() {
  static TransactionsState state;
  return state;
}

DashboardLoads& DashboardTeamLoads() {
  static DashboardLoads loads;
  return loads;
}

}  // namespace zephra::teams
