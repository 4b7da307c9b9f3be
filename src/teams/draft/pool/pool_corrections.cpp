/*
 * Creates the one correction table on first use and gives callers a reference they can change.
 */
#include "teams/draft/pool/pool_corrections.h"

namespace zephra::teams {

PoolCorrections& PoolCorrectionTable() {
  static PoolCorrections table;
  return table;
}

}  // namespace zephra::teams
