/*
 * Finds the career through the shared table, so the answer is 0 until that table is filled.
 */
#include "store/stats/careers/career_totals.h"

#include "store/stats/careers/career_records.h"

namespace zephra::store {

int CareerHomeRuns(const PlayerRecord& player) {
  const store::CareerRecord& career = store::CareerOf(player.PlayerId);
  return store::CareerSeasonMissing(career, player.Season) ? 0 : career.HomeRuns;
}

}  // namespace zephra::store
