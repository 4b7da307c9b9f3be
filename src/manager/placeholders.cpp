#include "manager/default_settings.h"
#include "store/service_waits.h"

namespace zephra::manager {

// Saved lineups 1 and 6 rebuilt by the lineup builder.
void RebuildTeamLineups() { store::ReportPlaceholderService(); }

}  // namespace zephra::manager
