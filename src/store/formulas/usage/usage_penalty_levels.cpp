#include "store/formulas/usage/usage_penalty_levels.h"

namespace zephra::store {

int LowestPenaltyLevel(const UsagePenaltyTable& table, int row) {
  for (int level = 0; level <= 300; ++level) {
    if (Penalty(table, row, level) != 0) return level;
  }
  return -1;
}

}  // namespace zephra::store
