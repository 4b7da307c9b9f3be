#include "narration/report_names.h"

namespace zephra::narration {

// Fills the report titles and the setup record's built-in report layouts.
void LoadReportNames() {}

}  // namespace zephra::narration
