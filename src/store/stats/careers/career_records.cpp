/*
 * Keeps one career table and one loaded flag for the whole program; filling the table does not set
 * the flag.
 */
#include "store/stats/careers/career_records.h"

namespace zephra::store {

std::vector<CareerRecord>& CareerTotals() {
  static std::vector<CareerRecord> totals;
  return totals;
}

bool& CareerTotalsLoaded() {
  static bool loaded = false;
  return loaded;
}

const CareerRecord& CareerOf(int playerNumber) {
  // Static, so the reference returned for an unknown number stays valid.
  static const CareerRecord kNone{};
  const std::vector<CareerRecord>& totals = CareerTotals();
  const bool held = playerNumber >= 0 && playerNumber < static_cast<int>(totals.size());
  return held ? totals[static_cast<std::size_t>(playerNumber)] : kNone;
}

}  // namespace zephra::store
