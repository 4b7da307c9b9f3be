/*
 * Turns stored rule values into answers, a photo ratio and a penalty check, and zeroes the
 * reserved slots.
 */
#include "store/records/league/league_rules_record.h"

namespace zephra::store {

double PhotoHeightRatioOf(int choice, double current) {
  switch (choice) {
    case 0: return 1.1;
    case 1:
    case 4: return 1.4;
    case 2: return 1.0;
    case 3: return 1.25;
    case 5: return 1.5;
    // The inverse of choice 1, about 0.714.
    case 6: return 1.0 / 1.4;
    default: return current;
  }
}

bool PitchPenaltiesActiveIn(const LeagueRulesRecord& rules) {
  for (int level = 0; level <= 39; ++level) {
    if (Penalty(rules.PitchUsagePenalties, 0, level) != 0) return true;
  }
  return false;
}

void ClearEmptySlots(LeagueRulesRecord& rules) {
  // Assigning {} zeroes every element: 11, 11, 40 and 40 values.
  rules.EmptySlots168 = {};
  rules.EmptySlots190 = {};
  rules.EmptySlots594 = {};
  rules.EmptySlots674 = {};
}

}  // namespace zephra::store
