/*
 * Looks up the career by PlayerId and yields its home runs only if it holds the record's season.
 */
#include "store/stats/career_totals.h"

#include "shell/career_totals.h"

namespace zephra::store {

int CareerHomeRuns(const PlayerRecord& player) {
  const shell::CareerRecord& career = shell::CareerOf(player.PlayerId);
  return shell::CareerSeasonMissing(career, player.Season) ? 0 : career.HomeRuns;
}

}  // namespace zephra::store
