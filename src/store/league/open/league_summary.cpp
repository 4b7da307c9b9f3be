/*
 * Holds the one summary that callers share, built at first use.
 */
#include "store/league/open/league_summary.h"

namespace zephra::store {

LeagueSummary& Summary() {
  static LeagueSummary summary;
  return summary;
}

}  // namespace zephra::store
