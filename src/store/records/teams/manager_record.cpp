/*
 * Turns depth-chart and preferred-reliever coordinates into references inside a manager record, so
 * callers read and write through the same function.
 */
#include "store/records/teams/manager_record.h"

#include <stdexcept>

namespace zephra::store {

std::uint8_t& DepthChartRank(ManagerRecord& manager, int hand, int position, int slot) {
  if (hand < 1 || hand > 2 || position < 2 || position > 10) {
    throw std::out_of_range("depth chart hand or position outside its range");
  }
  // Hand 2 at position 10 gives column 9 + 9 = 18, the last one; slot is left to the table's own
  // indexing.
  return manager.DepthCharts(slot, (hand - 1) * 9 + (position - 1));
}

std::uint8_t& PreferredReliever(ManagerRecord& manager, int choice, int scoreClass, int inningClass) {
  if (choice < 1 || choice > 3 || scoreClass < 0 || scoreClass > 6 || inningClass < 0 || inningClass > 6) {
    throw std::out_of_range("preferred reliever index outside its range");
  }
  // Choice 2, score class 3 and inning class 4 give 49 + 21 + 4 = 74.
  return manager.PreferredRelievers[(choice - 1) * 49 + scoreClass * 7 + inningClass];
}

}  // namespace zephra::store
