/*
 * Resets groups of season counters in place, one group per call, leaving the record's other fields
 * alone.
 */
#include "store/stats/season_clears.h"

namespace zephra::store {

void ClearRecordBreakdown(ManagerRecord& m) {
  m.WinsVsLeftStarters = 0;
  m.LossesVsLeftStarters = 0;
  m.WinsVsRightStarters = 0;
  m.LossesVsRightStarters = 0;
  m.OneRunWins = 0;
  m.OneRunLosses = 0;
  m.ExtraInningWins = 0;
  m.ExtraInningLosses = 0;
}

void ClearBestGames(PlayerRecord2& x) {
  x.Field4202 = 0;
  x.Field4210 = 0;
  x.Field4218 = 0;
  x.Field4219 = 0;
  x.Field4220 = 0;
  x.Field4221 = 0;
  for (BestGameEntry& entry : x.BestGames) {
    entry = BestGameEntry{};
    // Set after the reset, which overwrites the whole entry.
    entry.Field7 = "";
  }
}

}  // namespace zephra::store
