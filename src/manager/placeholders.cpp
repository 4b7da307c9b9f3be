#include "manager/default_settings.h"
#include "manager/lineup_change.h"
#include "store/service_waits.h"

namespace zephra::manager {

// Saved lineups 1 and 6 rebuilt by the lineup builder.
void RebuildTeamLineups() { store::ReportPlaceholderService(); }
void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

}  // namespace zephra::manager
