/*
 * Builds the shipped rows: 91 stored wins become 85, losses 77.
 */
#include "store/team_load/repairs/fix_up_rows.h"

namespace zephra::store {

FixUpRows ShippedFixUpRows() {
  FixUpRows rows;
  rows.LeagueRealRecords = {{1969, "Los Angeles", 91, 85, 77}};
  return rows;
}

}  // namespace zephra::store
