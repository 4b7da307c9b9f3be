/*
 * Resets the loaded club's manager in a fixed order, building the position charts both before and
 * after the profile is set.
 */
#include "tools/data/maintenance/manager_reset.h"

#include "manager/default_settings.h"

namespace zephra::tools::data {

void ResetLoadedClubManager() {
  manager::SetUsageLimitsToActual();
  manager::SetDefaultPinchHitLists();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultManagerProfile();
  manager::SetDefaultPositionDepthCharts();
}

}  // namespace zephra::tools::data
